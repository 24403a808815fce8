#include "dialog/LabelFit.h"

#include <algorithm>
#include <map>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace tavlo {

namespace {

// The font a control that has none of its own yet draws its text in. wxGTK answers
// GetFont() for such a control by building and styling a throw-away top-level window, every
// time: asked once per label, that was most of what fitting the labels cost at start-up. The
// answer depends only on the control's class and the desktop's font, so it is kept per pair.
wxFont DefaultFontOf(const wxWindow* control) {
    static std::map<std::pair<const wxClassInfo*, wxString>, wxFont> known;
    const auto key = std::make_pair(control->GetClassInfo(),
                                    wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetNativeFontInfoDesc());
    auto found = known.find(key);
    if (found == known.end()) found = known.emplace(key, control->GetFont()).first;
    return found->second;
}

}  // namespace

// GTK applies a font through the style machinery only at the next style update, so the best
// size asked for right away is still that of the old font, which cut the end off texts that
// are wider in bold ("qrencode 4.1.1" lost its version). The text's own extent is measured
// with the new font at once.
void SetFontAndFit(wxWindow* control, const wxFont& font) {
    const wxString text = control->GetLabel();
    // Measured on a memory DC: a control's own GetTextExtent builds a Pango layout of its own at
    // each call on GTK, which made these two measurements most of what fitting cost.
    wxMemoryDC measure;
    measure.SetFont(DefaultFontOf(control));
    const wxSize before = measure.GetTextExtent(text);
    wxSize size = control->GetBestSize();
    control->SetFont(font);
    measure.SetFont(font);
    const wxSize after = measure.GetTextExtent(text);
    size.IncBy(std::max(0, after.GetWidth() - before.GetWidth()), std::max(0, after.GetHeight() - before.GetHeight()));
    control->SetSize(size);
}

}  // namespace tavlo
