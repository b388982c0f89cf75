#pragma once

namespace kw {

// What sets the printer and the page image apart from the screen preview; one interpreter
// serves all three.
struct PolitykaWzoru {
    bool marginesy = true;          // print margins, per-template margins and CHM
    bool wyborFormularzy = true;    // EOP pages, EOK/EOF form selection, N_B/N_E block shift
    bool zawszeKolorowo = false;    // colour codes as in colour printing, whatever the setting
    bool przycinajTrescTex = false; // TEX content trimmed before use
    bool clrWRcw = true;            // RCW knows the invisible outline
    bool konczNaEos = false;        // the partial preview stops at EOS

    static PolitykaWzoru Wydruk() { return {}; }
    static PolitykaWzoru Podglad(bool calyPodglad) {
        return {false, false, true, true, false, !calyPodglad};
    }
};

} // namespace kw
