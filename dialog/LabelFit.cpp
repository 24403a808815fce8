#include "dialog/LabelFit.h"

#include <algorithm>
#include <map>
#include <utility>

#include <wx/font.h>
#include <wx/settings.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/fontutil.h>
#elif !defined(__WXMSW__)
#include <wx/dcmemory.h>
#endif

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

// The size of text drawn in font, in pixels.
wxSize TextExtent(wxWindow* control, const wxString& text, const wxFont& font) {
#ifdef __WXGTK__
    // Laid out in the control's own Pango context: the fonts this loads are the very ones the
    // control draws with when it is shown, where a memory DC's context of its own loaded each
    // font a second time, most of what fitting cost at start-up. The sizes come out the same.
    PangoLayout* layout = pango_layout_new(gtk_widget_get_pango_context(control->GetHandle()));
    pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    pango_layout_set_text(layout, utf8, static_cast<int>(utf8.length()));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    return wxSize(width, height);
#elif defined(__WXMSW__)
    // A font made by the program is sized for 96 dpi until a window takes it; the control
    // draws it at its own DPI (the monitor's), so it is measured there.
    wxFont atControlDpi(font);
    atControlDpi.WXAdjustToPPI(control->GetDPI());
    int width = 0;
    int height = 0;
    control->GetTextExtent(text, &width, &height, nullptr, nullptr, &atControlDpi);
    return wxSize(width, height);
#else
    wxUnusedVar(control);
    wxMemoryDC measure;
    measure.SetFont(font);
    return measure.GetTextExtent(text);
#endif
}

}  // namespace

// GTK applies a font through the style machinery only at the next style update, so the best
// size asked for right away is still that of the old font, which cut the end off texts that
// are wider in bold ("qrencode 4.1.1" lost its version). The text's own extent is measured
// with the new font at once.
void SetFontAndFit(wxWindow* control, const wxFont& font) {
    const wxString text = control->GetLabel();
    const wxSize before = TextExtent(control, text, DefaultFontOf(control));
    wxSize size = control->GetBestSize();
    control->SetFont(font);
    const wxSize after = TextExtent(control, text, font);
    size.IncBy(std::max(0, after.GetWidth() - before.GetWidth()), std::max(0, after.GetHeight() - before.GetHeight()));
#ifdef __WXMSW__
    // Windows applies the font at once, so the best size is already the new font's: where the
    // two measures differ by a pixel of rounding, the larger one is the room the text needs.
    size.IncTo(control->GetBestSize());
#endif
    control->SetSize(size);
}

}  // namespace tavlo
