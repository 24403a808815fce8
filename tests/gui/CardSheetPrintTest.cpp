// The sheet of cards as printed: drawn page by page onto a white page of a printer's resolution
// (every port), and on GTK through the toolkit's printer to the "Print to File" PDF, rasterised
// again; every code on every page read by both decoders and measured, every text inside its card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/geometry.h>
#include <wx/print.h>

#include "dialog/CardSheetPrintout.h"
#ifdef __WXGTK__
#include <gtk/gtk.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#endif
#include "qr/NetworkText.h"
#include "tests/support/Decoders.h"

namespace {

using tavlo::CardPlace;
using tavlo::CardSheetPrintout;

struct Network {
    const char* ssid;
    const char* password;
};

// The longest name the field takes: 32 bytes of Chinese and emoji; and a 63-character password.
const Network kLongest{"\xE5\x92\x96\xE5\x95\xA1\xF0\x9F\x8D\xB0\xE5\xAE\xA2\xE4\xBA\xBA\xE7\xBD\x91\xE7\xBB\x9C"
                       "\xF0\x9F\x93\xB6\xF0\x9F\x8F\xA8" "5G",  // 咖啡🍰客人网络📶🏨5G
                       "Tavlo63-abcdefghijklmnopqrstuvwxyz-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123"};

std::string CodeText(const Network& n) {
    return tavlo::EncoderBytes(tavlo::ComposeNetworkText(wxString::FromUTF8(n.ssid), wxString::FromUTF8(n.password), 1));
}

std::vector<tavlo::CardNetwork> CardNetworks(const std::vector<Network>& networks) {
    std::vector<tavlo::CardNetwork> out;
    for (const Network& n : networks)
        out.push_back({*tavlo::EncodeSymbol(CodeText(n)), wxString::FromUTF8(n.ssid), wxString::FromUTF8(n.password)});
    return out;
}

// A job: networks, copies of each (0: as many as fill one page, -1: one more than that).
struct Job {
    const char* name;
    std::vector<Network> networks;
    int copies;
    bool showPassword;
};

const Job kJobs[] = {
    {"one card", {{"home", "12345678"}}, 1, true},
    {"a full page", {{"Caf\xC3\xA9;Net", "pa,ss:word"}}, 0, true},
    {"a full page and one", {{"Caf\xC3\xA9;Net", "pa,ss:word"}}, -1, true},
    {"three networks, two copies", {{"Guest", "welcome2024"}, {"Staff", "s3cret-staff"}, {"Guest 5G", "welcome2024"}}, 2, true},
    {"the longest name and password", {kLongest}, 2, true},
    {"the password hidden", {{"Lobby", "hidden-password"}}, 2, false},
};

// A page size in dots at dpi.
wxSize A4Dots(int dpi) { return wxSize(int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi))); }

// Sets the printout up for a white page of `dots` at dpi, as a printer of that resolution has it.
void SetUpPage(CardSheetPrintout& printout, wxDC& dc, int dpi, wxSize dots) {
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(dpi, dpi);
    printout.SetPageSizePixels(dots.x, dots.y);
    printout.SetPaperRectPixels(wxRect(dots));
    printout.SetPageSizeMM(210, 297);
}

int CopiesFor(const Job& job, int dpi) {
    if (job.copies > 0) return job.copies;
    // The cards one page takes, as the printout itself plans them.
    CardSheetPrintout probe(CardNetworks(job.networks), 1, job.showPassword);
    wxBitmap page(A4Dots(dpi), 24);
    wxMemoryDC dc(page);
    SetUpPage(probe, dc, dpi, A4Dots(dpi));
    probe.OnPreparePrinting();
    probe.SetDC(nullptr);
    return probe.Job().layout.PerPage() + (job.copies < 0 ? 1 : 0);
}

bool Dark(const unsigned char* rgb) { return rgb[0] < 128; }

wxRect DarkBox(const wxImage& page, const wxRect& within) {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    const wxRect box = within.Intersect(wxRect(page.GetSize()));
    for (int y = box.y; y <= box.GetBottom(); ++y)
        for (int x = box.x; x <= box.GetRight(); ++x)
            if (Dark(page.GetData() + (size_t(y) * page.GetWidth() + x) * 3)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// One card's code on a page whose dots are the printout's shifted by `offset`: where its modules
// are, read by both decoders, every module whole dots of its colour, its quiet zone white.
void ExpectCodeReadsAndMeasures(const wxImage& page, const CardPlace& place, const tavlo::ModuleMatrix& symbol,
                                const std::string& text, int dpi, wxPoint offset) {
    const wxRect zone(place.quietZone.GetPosition() + offset, place.quietZone.GetSize());
    const wxRect code = DarkBox(page, zone);
    EXPECT_EQ(code, wxRect(place.symbol.GetPosition() + offset, place.symbol.GetSize())) << "modules or quiet zone";
    // Whole dots a module, the number that brings the code nearest to 5 cm.
    const int modules = symbol.width;
    const double edgeMm = tavlo::DotsToMm(code.width, dpi);
    for (int other : {place.moduleDots - 1, place.moduleDots + 1})
        EXPECT_LE(std::fabs(edgeMm - 50), std::fabs(tavlo::DotsToMm(other * modules, dpi) - 50)) << code.width << " dots";
    size_t wrong = 0;
    for (int y = 0; y < code.height; ++y)
        for (int x = 0; x < code.width; ++x) {
            const bool dark = symbol.IsDark(x / place.moduleDots, y / place.moduleDots);
            const unsigned char v = page.GetData()[(size_t(code.y + y) * page.GetWidth() + code.x + x) * 3];
            wrong += dark ? v > 64 : v < 192;
        }
    EXPECT_EQ(wrong, 0u) << "dots off their module's colour: an edge off the dot grid";
    const wxImage cut = page.GetSubImage(zone.Intersect(wxRect(page.GetSize())));
    EXPECT_EQ(tavlo::test::ZxingBytes(cut), text) << "ZXing";
    EXPECT_EQ(tavlo::test::ZbarBytes(cut), text) << "zbar";
}

// Every page of a job drawn onto white pages of a printer's resolution, as the printer gets them.
TEST(CardSheetPrint, EveryPageDrawnAtPrinterResolutionReadsAndMeasures) {
    for (int dpi : {300, 600}) {
        for (const Job& job : kJobs) {
            SCOPED_TRACE(testing::Message() << job.name << " at " << dpi << " dpi");
            const int copies = CopiesFor(job, dpi);
            CardSheetPrintout printout(CardNetworks(job.networks), copies, job.showPassword);
            const wxSize dots = A4Dots(dpi);
            {
                wxBitmap bitmap(dots, 24);
                wxMemoryDC dc(bitmap);
                SetUpPage(printout, dc, dpi, dots);
                printout.OnPreparePrinting();
                printout.SetDC(nullptr);
            }
            int minPage = 0, maxPage = 0, from = 0, to = 0;
            printout.GetPageInfo(&minPage, &maxPage, &from, &to);
            const tavlo::CardJob& plan = printout.Job();
            const int cards = int(job.networks.size()) * copies;
            EXPECT_EQ(plan.cards, cards);
            const int perPage = plan.layout.PerPage();
            EXPECT_GE(perPage, 6) << "A4 takes 2 x 3 cards of 5 cm codes at least";
            EXPECT_EQ(maxPage, (cards + perPage - 1) / perPage);
            EXPECT_TRUE(printout.HasPage(maxPage));
            EXPECT_FALSE(printout.HasPage(maxPage + 1));
            printout.OnBeginPrinting();
            for (int page = minPage; page <= maxPage; ++page) {
                SCOPED_TRACE(testing::Message() << "page " << page);
                // A fresh page each time, as a printer feeds one.
                wxBitmap bitmap(dots, 24);
                {
                    wxMemoryDC dc(bitmap);
                    dc.SetBackground(*wxWHITE_BRUSH);
                    dc.Clear();
                    printout.SetDC(&dc);
                    ASSERT_TRUE(printout.OnPrintPage(page));
                    printout.SetDC(nullptr);
                }
                const wxImage image = bitmap.ConvertToImage();
                const tavlo::CardRange range = tavlo::CardsOnPage(plan.layout, page, cards);
                std::vector<CardPlace> places;
                for (int i = range.first; i < range.end; ++i) {
                    const CardPlace place = printout.Place(i);
                    const int n = printout.NetworkOf(i);
                    ExpectCodeReadsAndMeasures(image, place, printout.Networks()[n].symbol, CodeText(job.networks[n]), dpi,
                                               wxPoint());
                    places.push_back(place);
                }
                if (page == minPage) {
                    std::printf("%s, %d dpi: %d cards a page, %d pages, code %d dots = %.2f mm, text %.1f pt\n", job.name,
                                dpi, perPage, maxPage, places[0].symbol.width,
                                tavlo::DotsToMm(places[0].symbol.width, dpi), plan.texts[0].points);
                }
                // Every other mark on the page: text in a card's text block (hence outside every
                // quiet zone and inside its card), or the grey of a cut guide, outside every card.
                size_t stray = 0, guideDots = 0;
                for (int y = 0; y < image.GetHeight(); ++y) {
                    for (int x = 0; x < image.GetWidth(); ++x) {
                        const unsigned char* rgb = image.GetData() + (size_t(y) * image.GetWidth() + x) * 3;
                        if (rgb[0] == 255 && rgb[1] == 255 && rgb[2] == 255) continue;
                        bool inCard = false, known = false;
                        for (const CardPlace& p : places) {
                            inCard = inCard || p.card.Contains(x, y);
                            known = known || p.symbol.Contains(x, y) || p.text.Contains(x, y);
                        }
                        if (!inCard && rgb[0] == 160 && rgb[1] == 160 && rgb[2] == 160) {
                            ++guideDots;
                            continue;
                        }
                        stray += !known;
                    }
                }
                EXPECT_EQ(stray, 0u) << "marks outside the codes and text blocks";
                EXPECT_GT(guideDots, 0u) << "no cut guides";
                // Each card's text is inked, and no more than its block holds.
                for (const CardPlace& p : places) EXPECT_GT(DarkBox(image, p.text).width, 0) << "no text";
            }
            printout.OnEndPrinting();
        }
    }
}

#ifdef __WXGTK__
std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The job through GTK's printing to a PDF file, as the print dialog's "Print to File" writes it:
// the toolkit's printer device context on GTK's print context, page by page, the page count
// from the printout. GTK's export action writes the file itself, with no printer to find first.
struct PdfJob {
    CardSheetPrintout* printout;
    wxPrintData data;
    bool printed = true;
};

void SetUpOnContext(PdfJob& job, GtkPrintContext* context, wxPrinterDC& dc) {
    job.printout->SetDC(&dc);
    job.printout->SetPPIScreen(96, 96);
    job.printout->SetPPIPrinter(dc.GetResolution(), dc.GetResolution());
    int w = 0, h = 0;
    dc.GetSize(&w, &h);
    job.printout->SetPageSizePixels(w, h);
    job.printout->SetPaperRectPixels(wxRect(0, 0, w, h));
    job.printout->SetPageSizeMM(int(gtk_print_context_get_width(context) * 25.4 / 72),
                                int(gtk_print_context_get_height(context) * 25.4 / 72));
}

void BeginPdf(GtkPrintOperation* operation, GtkPrintContext* context, gpointer user) {
    PdfJob* job = static_cast<PdfJob*>(user);
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    wxPrinterDC dc(job->data);
    SetUpOnContext(*job, context, dc);
    job->printout->OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    job->printout->GetPageInfo(&minPage, &maxPage, &from, &to);
    gtk_print_operation_set_n_pages(operation, maxPage);
    job->printout->SetDC(nullptr);
}

void DrawPdfPage(GtkPrintOperation*, GtkPrintContext* context, gint page, gpointer user) {
    PdfJob* job = static_cast<PdfJob*>(user);
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    wxPrinterDC dc(job->data);
    SetUpOnContext(*job, context, dc);
    dc.StartPage();
    job->printed = job->printout->OnPrintPage(page + 1) && job->printed;
    dc.EndPage();
    job->printout->SetDC(nullptr);
}

bool PrintToPdf(CardSheetPrintout& printout, const wxString& pdf, int dpi) {
    PdfJob job{&printout, wxPrintData()};
    job.data.SetQuality(dpi);  // the device's dots per inch
    GtkPrintOperation* operation = gtk_print_operation_new();
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size_and_default_margins(setup, a4);
    gtk_print_operation_set_default_page_setup(operation, setup);
    gtk_print_operation_set_export_filename(operation, pdf.utf8_str());
    g_signal_connect(operation, "begin-print", G_CALLBACK(BeginPdf), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPdfPage), &job);
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, nullptr);
    g_object_unref(operation);
    g_object_unref(setup);
    gtk_paper_size_free(a4);
    return result == GTK_PRINT_OPERATION_RESULT_APPLY && job.printed && wxFileExists(pdf);
}

// A text line of the PDF and its box in points, as pdftotext -bbox-layout reads it.
struct PdfLine {
    wxRect2DDouble box;
    std::string text;
};

std::vector<std::vector<PdfLine>> PdfLines(const std::string& pdf) {
    const std::string xml = Shell("pdftotext -enc UTF-8 -bbox-layout '" + pdf + "' -");
    std::vector<std::vector<PdfLine>> pages;
    const std::regex token(R"re(<page |<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">|<word [^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), token); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m.str(0) == "<page ") {
            pages.emplace_back();
        } else if (m[1].matched && !pages.empty()) {
            const double x0 = std::stod(m.str(1)), y0 = std::stod(m.str(2)), x1 = std::stod(m.str(3)), y1 = std::stod(m.str(4));
            pages.back().push_back({wxRect2DDouble(x0, y0, x1 - x0, y1 - y0), std::string()});
        } else if (m[5].matched && !pages.empty() && !pages.back().empty()) {
            std::string word = m.str(5);
            for (const auto& [entity, plain] : {std::pair<std::string, std::string>{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"},
                                                {"&quot;", "\""}, {"&apos;", "'"}}) {
                for (size_t at; (at = word.find(entity)) != std::string::npos;) word.replace(at, entity.size(), plain);
            }
            std::string& line = pages.back().back().text;
            line += (line.empty() ? "" : " ") + word;
        }
    }
    return pages;
}

// A colour emoji reaches the PDF as a picture, which no text extraction reads back: the text as
// pdftotext can give it, the emoji with their joiners and selectors left out.
std::string WithoutEmoji(const wxString& text) {
    wxString out;
    for (const wxString& c : tavlo::TextClusters(text)) {
        const wxUniChar first = c[0];
        if (first.GetValue() < 0x2600 || (first.GetValue() > 0x27BF && first.GetValue() < 0x1F000)) out += c;
    }
    return out.utf8_string();
}

// Through GTK's print to the PDF file, rasterised at the job's resolution: the codes counted and
// read on every page, measured on whole dots; the texts read back whole and boxed in their cards.
TEST(CardSheetPrint, ThroughGtkToPdfEveryCodeReadsAndEveryTextStaysInItsCard) {
    const wxString folder = wxFileName::CreateTempFileName("tavlo-sheet-");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    for (int dpi : {300, 600}) {
        for (const Job& job : kJobs) {
            SCOPED_TRACE(testing::Message() << job.name << " at " << dpi << " dpi");
            const int copies = CopiesFor(job, dpi);
            CardSheetPrintout printout(CardNetworks(job.networks), copies, job.showPassword);
            const std::string pdf = std::string(folder.utf8_str()) + "/sheet-" + std::to_string(dpi) + "-" +
                                    std::to_string(&job - kJobs) + ".pdf";
            if (wxFileExists(pdf)) wxRemoveFile(pdf);
            ASSERT_TRUE(PrintToPdf(printout, wxString::FromUTF8(pdf), dpi)) << "printing to " << pdf;
            // The toolkit's printer device has its dot (0, 0) at the paper's corner, as the PDF does.
            const wxPoint offset(0, 0);
            const tavlo::CardJob& plan = printout.Job();
            const int cards = int(job.networks.size()) * copies;
            ASSERT_EQ(plan.cards, cards);
            const std::string info = Shell("pdfinfo '" + pdf + "'");
            EXPECT_NE(info.find("Pages:           " + std::to_string(plan.pages) + "\n"), std::string::npos) << info;
            const std::vector<std::vector<PdfLine>> lines = PdfLines(pdf);
            ASSERT_EQ(int(lines.size()), plan.pages);

            const std::string base = std::string(folder.utf8_str()) + "/page";
            Shell("rm -f '" + base + "'*.png; pdftoppm -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + base + "'");
            for (int page = 1; page <= plan.pages; ++page) {
                SCOPED_TRACE(testing::Message() << "page " << page);
                char name[32];
                std::snprintf(name, sizeof name, plan.pages >= 10 ? "-%02d.png" : "-%d.png", page);
                const std::string png = base + name;
                wxImage image;
                ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(png), wxBITMAP_TYPE_PNG)) << png;
                EXPECT_NEAR(image.GetWidth(), A4Dots(dpi).x, 1);
                const tavlo::CardRange range = tavlo::CardsOnPage(plan.layout, page, cards);
                // zbar finds as many codes on the whole page as it has cards.
                const std::string found = Shell("zbarimg --quiet --xml '" + png + "'");
                size_t symbols = 0;
                for (size_t at = 0; (at = found.find("<symbol ", at)) != std::string::npos; ++at) ++symbols;
                EXPECT_EQ(int(symbols), range.end - range.first) << "codes on the page";
                std::vector<CardPlace> places;
                for (int i = range.first; i < range.end; ++i) {
                    const CardPlace place = printout.Place(i);
                    const int n = printout.NetworkOf(i);
                    ExpectCodeReadsAndMeasures(image, place, printout.Networks()[n].symbol, CodeText(job.networks[n]), dpi,
                                               offset);
                    places.push_back(place);
                }
                // Each text line lies in one card's text block (in its card, clear of every quiet
                // zone); a card's lines joined give its texts exactly.
                std::vector<std::string> joined(places.size());
                for (const PdfLine& line : lines[page - 1]) {
                    const double k = dpi / 72.0;
                    const wxRect box(int(std::floor(line.box.m_x * k)) - offset.x, int(std::floor(line.box.m_y * k)) - offset.y,
                                     int(std::ceil(line.box.m_width * k)), int(std::ceil(line.box.m_height * k)));
                    bool placed = false;
                    for (size_t c = 0; c < places.size(); ++c) {
                        EXPECT_FALSE(box.Intersects(places[c].quietZone)) << "\"" << line.text << "\" over a quiet zone";
                        // pdftotext's boxes are points, from the glyphs' advances: a dot's slack.
                        wxRect block = places[c].text;
                        block.Inflate(1);
                        if (block.Contains(box)) {
                            joined[c] += line.text;
                            placed = true;
                        }
                    }
                    EXPECT_TRUE(placed) << "\"" << line.text << "\" at " << box.x << "," << box.y << " " << box.width << "x"
                                        << box.height << " is in no card's text block";
                }
                for (size_t c = 0; c < places.size(); ++c) {
                    const tavlo::CardNetwork& n = printout.Networks()[printout.NetworkOf(range.first + int(c))];
                    std::string expected;
                    for (const wxString& text : tavlo::CardTexts(n, job.showPassword)) expected += WithoutEmoji(text);
                    // pdftotext splits words at spaces; the card's lines carry them too.
                    std::string got = joined[c], want = expected;
                    got.erase(std::remove(got.begin(), got.end(), ' '), got.end());
                    want.erase(std::remove(want.begin(), want.end(), ' '), want.end());
                    EXPECT_EQ(got, want) << "card " << c;
                    if (!job.showPassword) {
                        EXPECT_EQ(got.find(n.password.utf8_string()), std::string::npos);
                    }
                }
            }
        }
    }
    // TAVLO_KEEP_PRINTS keeps the PDFs to look at (the README's picture of a sheet is one).
    if (wxGetenv("TAVLO_KEEP_PRINTS")) {
        std::printf("the PDFs are in %s\n", folder.utf8_str().data());
    } else {
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }
}
#endif

TEST(CardSheetPrint, HiddenPasswordLeavesOnlyTheNameAndTheSameCode) {
    const auto networks = CardNetworks({{"Lobby", "hidden-password"}});
    const std::vector<wxString> shown = tavlo::CardTexts(networks[0], true);
    const std::vector<wxString> hidden = tavlo::CardTexts(networks[0], false);
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], shown[0]);
    EXPECT_NE(shown[1].Find("hidden-password"), wxNOT_FOUND);
}

}  // namespace
