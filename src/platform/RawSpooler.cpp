/*
 * Hands bytes to CUPS as a raw job in three steps: create the job on the chosen or default
 * printer, stream the one document into it, then finish it. Each failure becomes a Polish message
 * ending with the CUPS error text. A job that was created but not completed is cancelled.
 */
#include "platform/RawSpooler.h"

#include <cups/cups.h>

namespace kw {

namespace {

QString Blad(const QString& drukarka, const QString& co) {
    // %3 reads the last CUPS error, so this is called straight after the failing call, before
    // another request replaces it.
    return QStringLiteral("Nie można wysłać wydruku do drukarki \"%1\": %2.\r\n%3")
        .arg(drukarka, co, QString::fromUtf8(cupsLastErrorString()));
}

std::optional<QString> PrzekazDokument(const QString& drukarka, const QByteArray& nazwa,
                                       int zadanie, const QByteArray& tytul,
                                       const QByteArray& dane) {
    // The final 1 marks this as the job's last document; CONTINUE means the server is ready for
    // the data.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nazwa.constData(), zadanie, tytul.constData(),
                          CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        return Blad(drukarka, QStringLiteral("drukarka nie przyjęła dokumentu"));
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dane.constData(),
                             static_cast<size_t>(dane.size())) != HTTP_STATUS_CONTINUE) {
        // Closes the open document request before returning, so the cancel that follows starts on
        // a finished request.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, nazwa.constData());
        return Blad(drukarka, QStringLiteral("przerwano przesyłanie danych"));
    }
    // IPP statuses up to OK_CONFLICTING are successes; anything higher counts as a refusal.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nazwa.constData()) > IPP_STATUS_OK_CONFLICTING)
        return Blad(drukarka, QStringLiteral("drukarka nie przyjęła zadania"));
    return std::nullopt;
}

} // namespace

QString DomyslnaDrukarka() {
    return QString::fromUtf8(cupsGetDefault());
}

std::optional<QString> WyslijZadanieSurowe(const QString& drukarka, const QString& tytul,
                                           const QByteArray& dane) {
    const QString wybrana = drukarka.isEmpty() ? DomyslnaDrukarka() : drukarka;
    if (wybrana.isEmpty())
        return QStringLiteral("Nie wybrano drukarki, a w systemie nie ma drukarki domyślnej.");
    const QByteArray nazwa = wybrana.toUtf8();
    const QByteArray tytulZadania = tytul.toUtf8();
    const int zadanie =
        cupsCreateJob(CUPS_HTTP_DEFAULT, nazwa.constData(), tytulZadania.constData(), 0, nullptr);
    // cupsCreateJob returns job id 0 when it fails.
    if (zadanie == 0)
        return Blad(wybrana, QStringLiteral("nie można utworzyć zadania wydruku"));
    const std::optional<QString> blad =
        PrzekazDokument(wybrana, nazwa, zadanie, tytulZadania, dane);
    if (blad)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nazwa.constData(), zadanie, 0);
    return blad;
}

} // namespace kw
