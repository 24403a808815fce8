// Save through the dialog: the file dialog is answered by the toolkit's modal test hooks, so
// everything after it (kind, path, extension, replace question, writing) runs for real.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/PictureFile.h"
#include "qr/SvgPicture.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

namespace {

using tavlo::test::DialogFixture;

// Collects what reaches the toolkit's error log instead of showing it in a box.
class ErrorCollector : public wxLog {
public:
    std::vector<wxString> errors;

protected:
    // The record, not the text: the message as the program wrote it, without time and level.
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Error) errors.push_back(message);
    }
};

std::string ReadBytes(const wxString& path) {
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<wxString> FilesIn(const wxString& folder) {
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// A message of a Chinese program: in Chinese apart from the paths it names, and naming each of them.
void ExpectChineseNaming(const wxString& message, const std::vector<wxString>& paths) {
    wxString rest = message;
    for (const wxString& path : paths) {
        EXPECT_NE(message.Find(path), wxNOT_FOUND) << message << " does not name " << path;
        rest.Replace(path, wxEmptyString);
    }
    bool chinese = false;
    for (const wxUniChar c : rest) {
        EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << "English left in: " << rest;
        if (c.GetValue() >= 0x4E00 && c.GetValue() <= 0x9FFF) chinese = true;
    }
    EXPECT_TRUE(chinese) << rest;
}

// Answers the file dialog as a user would: a path typed, a button pressed. GTK's chooser takes
// a new folder and name asynchronously, so the answer waits until the chooser reports them.
class AnswerFileDialog : public wxExpectModal<wxFileDialog> {
public:
    AnswerFileDialog(const wxString& path, int filter, int id = wxID_OK)
        : wxExpectModal<wxFileDialog>(path, id), m_filter(filter) {}

protected:
    int OnInvoked(wxFileDialog* files) const override {
        files->SetPath(m_path);
        files->SetFilterIndex(m_filter);  // chosen after the name, so the name cannot pick it
        const wxLongLong deadline = wxGetLocalTimeMillis() + 3000;
        while (files->GetPath() != m_path && wxGetLocalTimeMillis() < deadline) {
            wxYield();
            wxMilliSleep(5);
        }
        EXPECT_EQ(files->GetPath(), m_path);
        EXPECT_EQ(files->GetFilterIndex(), m_filter);
        return m_id;
    }
    int m_filter;
};

class Save : public DialogFixture {
protected:
    // One folder for the whole suite: GTK's chooser remembers the last folder across dialogs
    // and stops to complain, modally, when it has disappeared.
    static void SetUpTestSuite() {
        folder = wxFileName::CreateTempFileName("tavlo-save-");
        wxRemoveFile(folder);
        folder += L"-图片";  // every path below carries Chinese characters
        wxFileName::Mkdir(folder);
    }
    // The chooser finishes reading the folder in the background, after it has closed: let it
    // finish first, or it finds the folder gone in a later suite's event loop and stops there
    // with a modal complaint.
    static void TearDownTestSuite() {
        const wxLongLong deadline = wxGetLocalTimeMillis() + 1000;
        while (wxGetLocalTimeMillis() < deadline) {
            wxYield();
            wxMilliSleep(10);
        }
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(wxDirExists(folder));
        for (const wxString& name : FilesIn(folder)) wxRemoveFile(In(name));
        previousLog = wxLog::SetActiveTarget(&log);
    }
    void TearDown() override {
        wxLog::SetActiveTarget(previousLog);
        DialogFixture::TearDown();
    }

    static wxString In(const wxString& name) { return folder + "/" + name; }

    // Clicks Save; the file dialog answers with the path and the button, the filter as given.
    void SaveAs(const wxString& path, int filter, int answer = wxID_OK) {
        wxTEST_DIALOG(Click(dialog->saveButton), AnswerFileDialog(path, filter, answer));
    }

    std::string CurrentBytes() const {
        return tavlo::EncoderBytes(tavlo::ComposeNetworkText(dialog->ssidField->GetValue(),
                                                             dialog->passwordField->GetValue(),
                                                             dialog->networkTypeChoice->GetSelection()));
    }

    static wxString folder;
    ErrorCollector log;
    wxLog* previousLog = nullptr;
};

wxString Save::folder;

struct KindRow {
    int filter;
    const char* extension;
    std::string magic;
    bool exactPixels;  // JPEG is lossy: only its decoding counts
};
const KindRow kKinds[] = {
    {0, "png", "\x89PNG", true},
    {1, "jpg", "\xFF\xD8\xFF", false},
    {2, "bmp", "BM", true},
};

TEST_F(Save, EachSizeInEachKindDecodesToTheNetworkText) {
    dialog->ssidField->SetValue(L"咖啡店;Net");
    dialog->passwordField->SetValue(L"pa:ss\\word");
    const std::string expected = CurrentBytes();
    const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol(expected);
    const struct { wxRadioButton* TavloDialog::*button; int size; } sizes[] = {
        {&TavloDialog::size200, 200}, {&TavloDialog::size400, 400},
        {&TavloDialog::size800, 800}, {&TavloDialog::size1000, 1000}};
    for (const auto& s : sizes) {
        ChooseSize(dialog.get()->*s.button);
        for (const KindRow& kind : kKinds) {
            const wxString path = In(wxString::Format(L"码-%d.%s", s.size, kind.extension));
            SCOPED_TRACE(path.utf8_string());
            SaveAs(path, kind.filter);
            ASSERT_TRUE(wxFileExists(path));
            EXPECT_EQ(ReadBytes(path).substr(0, kind.magic.size()), kind.magic);
            const wxImage saved(path);
            ASSERT_EQ(saved.GetSize(), wxSize(s.size, s.size));
            if (kind.exactPixels) {
                const wxImage reference = tavlo::MakeSavedPicture(symbol, s.size);
                EXPECT_EQ(0, memcmp(saved.GetData(), reference.GetData(), size_t(s.size) * s.size * 3));
            }
            EXPECT_EQ(tavlo::test::ZxingBytes(saved), expected);
            EXPECT_EQ(tavlo::test::ZbarBytes(path), expected);
        }
    }
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(dialog->FileDialog()->GetDirectory(), folder);  // the next Save opens here
}

// The SVG type writes the document the SVG writer makes of the code at the click, at the chosen
// size (which tests/render renders and decodes), named after the network.
TEST_F(Save, SvgIsTheCodeAtTheChosenSize) {
    dialog->ssidField->SetValue(L"咖啡店;Net \U0001F375");
    const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol(CurrentBytes());
    for (const auto& s : {std::make_pair(&TavloDialog::size400, 400), std::make_pair(&TavloDialog::size1000, 1000)}) {
        ChooseSize(dialog.get()->*s.first);
        const wxString path = In(wxString::Format(L"菜单-%d", s.second));
        SaveAs(path, 3);
        const std::string svg = ReadBytes(path + ".svg");
        EXPECT_EQ(svg, tavlo::MakeSavedSvg(symbol, s.second, L"咖啡店;Net \U0001F375"));
        EXPECT_NE(svg.find(u8"<title>咖啡店;Net 🍵</title>"), std::string::npos);
    }
    EXPECT_TRUE(log.errors.empty());
}

// A name with a known extension (any case) is written as what it names, whatever the filter;
// any other name gets the filter's extension and kind.
TEST_F(Save, TheNamesExtensionOrElseTheFilterDecidesTheKind) {
    const struct { const wchar_t* typed; int filter; const wchar_t* written; std::string magic; } cases[] = {
        {L"code", 0, L"code.png", "\x89PNG"},
        {L"二维码", 1, L"二维码.jpg", "\xFF\xD8\xFF"},
        {L"code", 2, L"code.bmp", "BM"},
        {L"code", 3, L"code.svg", "<?xml"},
        {L"photo.png", 1, L"photo.png", "\x89PNG"},
        {L"picture.jpg", 0, L"picture.jpg", "\xFF\xD8\xFF"},
        {L"menu.svg", 0, L"menu.svg", "<?xml"},
        {L"Poster.SVG", 2, L"Poster.SVG", "<?xml"},
        {L"old.JPEG", 3, L"old.JPEG", "\xFF\xD8\xFF"},
        {L"my.code.gif", 2, L"my.code.gif.bmp", "BM"},
    };
    for (const auto& c : cases) {
        SaveAs(In(c.typed), c.filter);
        EXPECT_EQ(ReadBytes(In(c.written)).substr(0, c.magic.size()), c.magic) << wxString(c.written);
    }
    EXPECT_EQ(FilesIn(folder).size(), std::size(cases));
}

TEST_F(Save, CancelWritesNothing) {
    SaveAs(In("cancelled.png"), 0, wxID_CANCEL);
    EXPECT_TRUE(FilesIn(folder).empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Save, AnAddedExtensionDoesNotReplaceAFileWithoutConsent) {
    const wxString existing = In("code.png");
    { std::ofstream(existing.fn_str()) << "keep me"; }
    wxTEST_DIALOG(Click(dialog->saveButton), AnswerFileDialog(In("code"), 0),
                  wxExpectModal<wxMessageDialog>(wxID_NO).Describe("replace question, answered No"));
    EXPECT_EQ(ReadBytes(existing), "keep me");
    wxTEST_DIALOG(Click(dialog->saveButton), AnswerFileDialog(In("code"), 0),
                  wxExpectModal<wxMessageDialog>(wxID_YES).Describe("replace question, answered Yes"));
    EXPECT_EQ(ReadBytes(existing).substr(0, 4), "\x89PNG");
}

TEST_F(Save, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const wxString existing = In("code.png");
    { std::ofstream(existing.fn_str()) << "the old picture"; }
    // A disk that fills up half-way: no file may grow beyond 100 bytes.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 100;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    SaveAs(existing, 0);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(existing), "the old picture");
    EXPECT_EQ(FilesIn(folder), std::vector<wxString>{"code.png"});  // no partial file left
    ASSERT_FALSE(log.errors.empty());
    ExpectChineseNaming(log.errors.back(), {existing});
}

// GTK's chooser itself refuses a folder that does not exist; the writer must report it too.
TEST_F(Save, AMissingFolderIsReportedNotIgnored) {
    const tavlo::ModuleMatrix symbol = *tavlo::EncodeSymbol(CurrentBytes());
    EXPECT_FALSE(tavlo::WritePictureFile(tavlo::MakeSavedPicture(symbol, 200), In(L"不在/code.png"),
                                         tavlo::PictureKind::Png));
    EXPECT_FALSE(wxDirExists(In(L"不在")));
    ASSERT_FALSE(log.errors.empty());
    ExpectChineseNaming(log.errors.back(), {In(L"不在/code.png"), In(L"不在")});
}

TEST_F(Save, ThePictureIsMadeFromTheInputsAtTheClick) {
    // Inputs changed while the file dialog is open cannot reach the picture already made.
    const std::string atClick = CurrentBytes();
    class ChangeInputs : public AnswerFileDialog {
    public:
        ChangeInputs(const wxString& path, TavloDialog* dialog) : AnswerFileDialog(path, 0), m_dialog(dialog) {}
    protected:
        int OnInvoked(wxFileDialog* files) const override {
            m_dialog->ssidField->ChangeValue("changed");
            return AnswerFileDialog::OnInvoked(files);
        }
        TavloDialog* m_dialog;
    };
    wxTEST_DIALOG(Click(dialog->saveButton), ChangeInputs(In("code.png"), dialog.get()));
    EXPECT_EQ(tavlo::test::ZbarBytes(In("code.png")), atClick);
}

}  // namespace
