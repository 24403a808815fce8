// Save: the picture of the inputs at the click, then a file name, then the file.
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <glib/gi18n.h>
#endif

#include "dialog/TavloDialog.h"
#include "qr/Translation.h"
#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/PictureFile.h"
#include "qr/SvgPicture.h"
#include "qr/SymbolPicture.h"

#ifndef __WXMSW__
namespace {

#ifdef __WXGTK__
// GTK's own words, in the user's language when GTK has them.
wxString GtkText(const char* text) { return wxString::FromUTF8(g_dgettext("gtk30", text)); }
#else
wxString GtkText(const char* text) { return wxString::FromUTF8(text); }
#endif

// A button label with GTK's access-key marker "_" (and "__" for a plain one) written with the
// toolkit's "&" instead, which would otherwise show the underscore and leave Alt+key dead.
wxString ButtonLabelFromGtk(const wxString& gtkLabel) {
    wxString label;
    for (size_t i = 0; i < gtkLabel.length(); ++i) {
        const wxUniChar c = gtkLabel[i];
        if (c == '&') {
            label += "&&";
        } else if (c == '_' && i + 1 < gtkLabel.length()) {
            label += gtkLabel[i + 1] == '_' ? wxString("_") : wxString("&") + gtkLabel[i + 1];
            ++i;
        } else {
            label += c;
        }
    }
    return label;
}

// The file dialog asks before replacing a file, but only for the name it returned. When the
// extension is added afterwards, the same question is asked here, worded as the dialog words it.
bool ConfirmReplace(wxWindow* parent, const wxFileName& file) {
    wxMessageDialog question(
        parent,
        wxString::Format(GtkText("A file named “%s” already exists.  Do you want to replace it?"),
                         file.GetFullName()),
        wxEmptyString, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetExtendedMessage(
        wxString::Format(GtkText("The file already exists in “%s”.  Replacing it will overwrite its contents."),
                         wxFileName(file.GetPath()).GetFullName()));
    question.SetYesNoLabels(ButtonLabelFromGtk(GtkText("_Replace")), ButtonLabelFromGtk(GtkText("_Cancel")));
    return question.ShowModal() == wxID_YES;
}

}  // namespace
#else
namespace {

// Asked when the name the user typed differs from the one Windows' dialog asked about.
bool ConfirmReplace(wxWindow* parent, const wxFileName& file) {
    wxMessageDialog question(parent, wxString::Format(tavlo::Tr(L"“%s”已存在。要替换它吗？"), file.GetFullName()),
                             tavlo::Tr(L"保存"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

}  // namespace
#endif  // !__WXMSW__

void TavloDialog::OnSave(wxCommandEvent& WXUNUSED(event)) {
    const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(tavlo::EncoderBytes(CurrentNetworkText()));
    if (!symbol) {
        wxLogError("%s", tavlo::Tr(L"无法生成二维码（内存不足），未保存任何文件。"));
        return;
    }
    SaveUnderChosenName(*symbol);
}

bool TavloDialog::SaveUnderChosenName(const tavlo::ModuleMatrix& symbol) {
    wxFileDialog* files = FileDialog();
    if (files->ShowModal() != wxID_OK) return false;
    const std::optional<tavlo::PictureKind> chosenKind = tavlo::PictureKindForFilter(files->GetFilterIndex());
    if (!chosenKind) return false;

    const wxString chosen = files->GetPath();
    // GTK's dialog forgets its folder when shown again although it reports it; say it once more.
    files->SetDirectory(files->GetDirectory());

#ifdef __WXMSW__
    // Windows' own dialog has added the filter's extension and asked before replacing. Where it
    // added it after a known extension the user typed ("menu.svg" became "menu.svg.png"), the
    // typed name stands, and its own file is asked about.
    const wxString path = tavlo::WithoutAddedExtension(chosen, *chosenKind);
#else
    // GTK's dialog adds no extension of its own; the user gets the one of the chosen filter.
    const wxString path = tavlo::WithDefaultExtension(chosen, *chosenKind);
#endif
    if (path != chosen && wxFileName::FileExists(path) && !ConfirmReplace(this, wxFileName(path))) return false;
    // A name typed with a known extension is written as what it names, whatever the filter: a
    // "menu.svg" holding PNG bytes would be refused by the programs it is meant for.
    const tavlo::PictureKind kind = tavlo::PictureKindToWrite(path, *chosenKind);
    if (kind == tavlo::PictureKind::Svg) {
        const std::string svg = tavlo::MakeSavedSvg(symbol, saveSize, ssidField->GetValue());
        return tavlo::WriteEncodedFile(svg.data(), svg.size(), path);
    }
    return tavlo::WritePictureFile(tavlo::MakeSavedPicture(symbol, saveSize), path, kind);
}
