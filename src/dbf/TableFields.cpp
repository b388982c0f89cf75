/*
 * Reads and writes the column values of the row buffer `record`. Getters slice a column's bytes
 * with `rawField` and decode them. Numbers and dates that do not decode throw `DamagedTable`
 * through `unreadable`, naming the row and the column. Setters need an Append or Edit in progress.
 * They encode the value for the column and splice it into `record` with `setRaw`; nothing reaches
 * the file until Post.
 */
#include "dbf/TableImpl.h"
#include "dbf/Text.h"
#include "dbf/Values.h"

namespace kw::dbf {
namespace {

std::string describeNumber(double value) {
    // `std::to_string` prints six decimals: 1.5 becomes "1.500000".
    std::string text = std::to_string(value);
    return text;
}

} // namespace

void Table::Impl::requireEditing() const {
    if (state == State::Browse)
        fail(ErrorKind::Invalid, "Tabela " + name + " nie jest w trybie edycji.");
}

void Table::Impl::unreadable(std::uint32_t row, int index, const std::string& problem) const {
    // Row 0 is worded as the new row.
    const std::string where = row == 0 ? "w nowym wierszu" : "w wierszu nr " + std::to_string(row);
    throw DamagedTable(name, where + " kolumna " + header.fields[static_cast<size_t>(index)].name +
                                 " zawiera " + problem);
}

void Table::Impl::setRaw(int index, const std::string& value) {
    const Field& f = header.fields[static_cast<size_t>(index)];
    std::string fitted = value;
    // Pads with spaces or cuts to the column width, so a width of 5 turns "AB" into "AB   " and
    // the record length never changes.
    fitted.resize(static_cast<size_t>(f.width), ' ');
    record.replace(header.offsets[static_cast<size_t>(index)], fitted.size(), fitted);
}

std::string Table::GetText(std::string_view field) const {
    const int i = d->fieldIndex(field);
    return DecodeText(d->header.fields[static_cast<size_t>(i)], d->rawField(i));
}

std::string Table::GetRaw(std::string_view field) const {
    return std::string(d->rawField(d->fieldIndex(field)));
}

double Table::GetNumber(std::string_view field) const {
    const int i = d->fieldIndex(field);
    const std::string_view raw = d->rawField(i);
    if (const std::optional<double> value = ReadNumber(raw))
        return *value;
    // `unreadable` always throws; `ValueProblem` is dereferenced because a failed read has a
    // problem to name.
    d->unreadable(d->currentRow(), i, *ValueProblem('N', raw));
}

std::int64_t Table::GetScaled(std::string_view field, int scale) const {
    const int i = d->fieldIndex(field);
    const std::string_view raw = d->rawField(i);
    if (const std::optional<std::int64_t> value = DecodeScaled(raw, scale))
        return *value;
    // A value that reads as a number but fails to scale is reported as too large rather than as
    // not a number.
    d->unreadable(d->currentRow(), i,
                  ReadNumber(raw) ? TooLargeProblem(raw) : *ValueProblem('N', raw));
}

Date Table::GetDate(std::string_view field) const {
    const int i = d->fieldIndex(field);
    const std::string_view raw = d->rawField(i);
    if (const std::optional<Date> value = ReadDate(raw))
        return *value;
    d->unreadable(d->currentRow(), i, *ValueProblem('D', raw));
}

bool Table::GetLogical(std::string_view field) const {
    return DecodeLogical(d->rawField(d->fieldIndex(field)));
}

bool Table::IsBlank(std::string_view field) const {
    const std::string_view raw = d->rawField(d->fieldIndex(field));
    // A date column also counts as blank when its bytes decode to the empty date.
    return IsBlankValue(raw) ||
           (d->header.fields[static_cast<size_t>(d->fieldIndex(field))].type == 'D' &&
            DecodeDate(raw).empty());
}

bool Table::Deleted() const {
    // Reads the deletion flag from the buffer, so it also reports the row being edited.
    return !d->record.empty() && d->record[0] == '*';
}

void Table::SetText(std::string_view field, std::string_view value) {
    d->requireEditing();
    const int i = d->fieldIndex(field);
    const Field& f = d->header.fields[static_cast<size_t>(i)];
    const std::optional<std::string> encoded = EncodeText(f, value);
    // Failed encoding throws before `record` changes, leaving the row as it was.
    if (!encoded)
        d->fail(ErrorKind::Invalid, "Wartość \"" + Utf8(value) + "\" nie pasuje do kolumny " +
                                        f.name + " tabeli " + d->name + ".");
    d->setRaw(i, *encoded);
}

void Table::SetNumber(std::string_view field, double value) {
    d->requireEditing();
    const int i = d->fieldIndex(field);
    const Field& f = d->header.fields[static_cast<size_t>(i)];
    const std::optional<std::string> encoded = EncodeNumber(f, value);
    if (!encoded)
        d->fail(ErrorKind::Invalid, "Wartość " + describeNumber(value) +
                                        " nie mieści się w kolumnie " + f.name + " tabeli " +
                                        d->name + ".");
    d->setRaw(i, *encoded);
}

void Table::SetScaled(std::string_view field, std::int64_t value, int scale) {
    d->requireEditing();
    const int i = d->fieldIndex(field);
    const Field& f = d->header.fields[static_cast<size_t>(i)];
    const std::optional<std::string> encoded = EncodeScaled(f, value, scale);
    if (!encoded)
        d->fail(ErrorKind::Invalid,
                "Wartość nie mieści się w kolumnie " + f.name + " tabeli " + d->name + ".");
    d->setRaw(i, *encoded);
}

void Table::SetDate(std::string_view field, const Date& value) {
    d->requireEditing();
    const int i = d->fieldIndex(field);
    const std::optional<std::string> encoded = EncodeDate(value);
    if (!encoded)
        d->fail(ErrorKind::Invalid, "Niepoprawna data dla kolumny " +
                                        d->header.fields[static_cast<size_t>(i)].name + " tabeli " +
                                        d->name + ".");
    d->setRaw(i, *encoded);
}

void Table::SetLogical(std::string_view field, bool value) {
    d->requireEditing();
    // Every boolean encodes, so this setter has no failure path.
    d->setRaw(d->fieldIndex(field), EncodeLogical(value));
}

void Table::SetBlank(std::string_view field) {
    d->requireEditing();
    const int i = d->fieldIndex(field);
    d->setRaw(i, BlankValue(d->header.fields[static_cast<size_t>(i)]));
}

} // namespace kw::dbf
