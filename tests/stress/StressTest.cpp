// Random typing, pasting, deleting, type and size choices and page switches, as a user might
// do them for a long time, through the dialog's real controls. After every step the Generate
// page must agree with its inputs, and from round to round the heap must stay where it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>
#include <wx/utils.h>
#include <wx/app.h>
#include <cstring>
#include <cstdio>

#include "qr/ModuleMatrix.h"
#include "qr/NetworkText.h"
#include "qr/SymbolPicture.h"
#include "tests/support/Decoders.h"
#include "tests/support/DialogFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVLO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVLO_UNDER_ASAN 1
#endif
#endif
#ifdef TAVLO_UNDER_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using tavlo::test::DialogFixture;

long EnvOr(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atol(value) : fallback;
}

// Bytes the process holds on the heap now. Under ASan, glibc's counters see nothing and the
// freed blocks in quarantine would look like growth, so ASan's own live count is used.
size_t LiveHeapBytes() {
#ifdef TAVLO_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A fixed pool, so that the toolkit's glyph and font caches fill in the first round and only a
// leak can make later rounds grow. It holds every escaped character, the space that gets
// trimmed, white space that does not, controls, CJK, and characters beyond the BMP.
const std::vector<wxUniChar> kPool = {
    'a', 'Z', '0', '9', '-', '_', '.', '!', '\\', ';', ',', '"', ':', ' ', ' ', ' ',
    '\t', 0x01, 0x1B, 0x7F, 0xA0, 0xE9, 0x00DF, 0x0416, 0x05D0, 0x0628, 0x3000, 0x54AA, 0x5561,
    0x5BC6, 0x7801, 0xFEFF, 0x1F600, 0x1F4F6, 0x20BB7, 0x10FFFD,
};

// Only U+0020 is trimmed, and only at the ends.
wxString Trimmed(const wxString& text) {
    size_t first = 0, last = text.length();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    return text.substr(first, last - first);
}

class Stress : public DialogFixture {
protected:
    static constexpr size_t kSsidLimit = 32;
    static constexpr size_t kPasswordLimit = 63;

    wxString RandomText(std::mt19937& random, size_t limit) {
        wxString text;
        const size_t length = random() % (limit + 1);
        for (size_t i = 0; i < length; ++i) text += kPool[random() % kPool.size()];
        return text;
    }

    // What the user's actions put into each field, before the program trimmed it.
    wxString ssidTyped;
    wxString passwordTyped;
    long codesShown = 0;
    long blanksShown = 0;

    // One user action; returns its description for failure messages.
    std::string Act(std::mt19937& random) {
        const bool onSsid = random() % 2;
        wxTextCtrl* field = onSsid ? dialog->ssidField : dialog->passwordField;
        wxString& typed = onSsid ? ssidTyped : passwordTyped;
        const size_t limit = onSsid ? kSsidLimit : kPasswordLimit;
        const std::string which = onSsid ? "SSID" : "password";
        const wxString before = field->GetValue();
        switch (random() % 10) {
            case 0: case 1: {  // paste over the whole field
                typed = RandomText(random, limit);
                field->SetValue(typed);
                return "set " + which + " to \"" + std::string(typed.utf8_str()) + "\"";
            }
            case 2: case 3: case 4: {  // type one character at the end
                if (before.length() >= limit) return "nothing (" + which + " full)";
                const wxString c(kPool[random() % kPool.size()]);
                typed = before + c;
                field->SetInsertionPointEnd();
                field->WriteText(c);
                return "typed \"" + std::string(c.utf8_str()) + "\" into " + which;
            }
            case 5: {  // backspace
                if (before.empty()) return "nothing (" + which + " empty)";
                typed = before.substr(0, before.length() - 1);
                const long end = field->GetLastPosition();
                field->Remove(end - 1, end);
                return "backspace in " + which;
            }
            case 6: {
                const int type = random() % 3;
                ChooseType(type);
                return "type " + std::to_string(type);
            }
            case 7: case 8: {
                wxRadioButton* sizes[] = {dialog->size200, dialog->size400, dialog->size800,
                                          dialog->size1000};
                const int pick = random() % 4;
                ChooseSize(sizes[pick]);
                return "size button " + std::to_string(pick + 1);
            }
            default: {
                dialog->notebook->SetSelection(1);
                ExpectAboutPage();
                dialog->notebook->SetSelection(0);
                return "About page and back";
            }
        }
    }

    void ExpectAboutPage() {
        EXPECT_FALSE(dialog->saveButton->IsEnabled()) << "Save enabled on the About page";
        ExpectOneSize();
    }

    void ExpectOneSize() {
        const std::pair<wxRadioButton*, int> sizes[] = {{dialog->size200, 200}, {dialog->size400, 400},
                                                        {dialog->size800, 800}, {dialog->size1000, 1000}};
        int selected = 0;
        for (const auto& [button, size] : sizes) {
            if (!button->GetValue()) continue;
            ++selected;
            EXPECT_EQ(dialog->saveSize, size);
        }
        EXPECT_EQ(selected, 1) << "size buttons selected";
    }

    // The Generate page against its inputs. `decode` also reads the preview with zxing-cpp;
    // otherwise the preview is compared pixel for pixel with the code of the inputs.
    void ExpectGeneratePage(bool decode) {
        const wxString ssid = dialog->ssidField->GetValue();
        const wxString password = dialog->passwordField->GetValue();
        EXPECT_EQ(ssid, Trimmed(ssidTyped));
        EXPECT_EQ(password, Trimmed(passwordTyped));
        const bool ssidValid = !ssid.empty();
        size_t characters = 0;
        for (wxUniChar c : password) characters += (c.GetValue() < 0xDC00 || c.GetValue() > 0xDFFF) ? 1 : 0;
        const bool passwordValid = characters >= 8;

        EXPECT_EQ(dialog->ssidValid, ssidValid);
        EXPECT_EQ(dialog->passwordValid, passwordValid);
        EXPECT_EQ(dialog->ssidMarker->IsShown(), !ssidValid);
        EXPECT_EQ(dialog->passwordMarker->IsShown(), !passwordValid);
        EXPECT_EQ(dialog->saveButton->IsEnabled(), ssidValid && passwordValid);
        ExpectOneSize();

        const wxImage preview = PreviewImage();
        ++(ssidValid && passwordValid ? codesShown : blanksShown);
        if (!(ssidValid && passwordValid)) {
            EXPECT_TRUE(tavlo::test::IsAllWhite(preview)) << "preview not blank";
            return;
        }
        const std::string bytes = tavlo::EncoderBytes(
            tavlo::ComposeNetworkText(ssid, password, dialog->networkTypeChoice->GetSelection()));
        if (decode) {
            EXPECT_EQ(tavlo::test::ZxingBytes(tavlo::test::WithWhiteSurround(preview, 20)), bytes);
            return;
        }
        const std::optional<tavlo::ModuleMatrix> symbol = tavlo::EncodeSymbol(bytes);
        ASSERT_TRUE(symbol);
        const wxImage expected = tavlo::MakePreviewPicture(*symbol);
        ASSERT_EQ(preview.GetSize(), expected.GetSize());
        EXPECT_EQ(0, memcmp(preview.GetData(), expected.GetData(), 220 * 220 * 3)) << "preview is another code";
    }
};

TEST_F(Stress, EveryEditKeepsTheGeneratePageTrueAndTheHeapFlat) {
    const long rounds = EnvOr("TAVLO_STRESS_ROUNDS", 10);
    const long edits = EnvOr("TAVLO_STRESS_EDITS", 1000);
    const unsigned long seed = EnvOr("TAVLO_STRESS_SEED", 7);
    ASSERT_GE(rounds, 3) << "the first round warms the caches; two more are needed to see growth";

    std::vector<size_t> heap;
    ssidTyped = dialog->ssidField->GetValue();
    passwordTyped = dialog->passwordField->GetValue();
    for (long round = 0; round < rounds; ++round) {
        std::mt19937 random(seed + round);
        for (long step = 0; step < edits; ++step) {
            const std::string action = Act(random);
            SCOPED_TRACE("round " + std::to_string(round + 1) + " step " + std::to_string(step) + ": " + action);
            ExpectGeneratePage(step % 50 == 0);
            if (HasFailure()) return;
        }
        wxYield();  // pending paints and idle work belong to this round
        heap.push_back(LiveHeapBytes());
        std::printf("round %ld: %ld steps, live heap %zu bytes\n", round + 1, edits, heap.back());
    }
    std::printf("%ld steps checked: %ld with a code in the preview, %ld with a blank one\n",
                rounds * edits, codesShown, blanksShown);
    // Round 1 fills the toolkit's caches; from round 2 on, a leak of 32 bytes a step shows as
    // 32 kB a round of 1000 steps, well above the toolkit's own coming and going (some 70 kB,
    // spread over the rounds).
    const double growth = static_cast<double>(heap.back()) - static_cast<double>(heap[1]);
    const double perThousandSteps = growth / (rounds - 2) * 1000 / edits;
    std::printf("live heap growth from round 2 to round %ld: %.0f bytes, %.0f bytes per 1000 steps\n", rounds,
                growth, perThousandSteps);
    EXPECT_LT(perThousandSteps, 32 * 1024.0) << "live heap grows from round to round";
}

// The fuzz target leaves U+0000 out of its inputs because no field can hold it: GTK keeps an
// entry's text NUL-terminated. Should this ever change, the encoder would see a cut text.
TEST_F(Stress, FieldsCannotHoldNul) {
    wxString withNul("ab");
    withNul += wxUniChar(0);
    withNul += "cd";
    for (wxTextCtrl* field : {dialog->ssidField, dialog->passwordField}) {
        field->SetValue(withNul);
        EXPECT_EQ(field->GetValue().find(wxUniChar(0)), wxString::npos) << field->GetName();
    }
}

}  // namespace
