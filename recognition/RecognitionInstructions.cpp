/*
 * Builds the wide-string texts of the device recognition page: the connect, recognition and
 * per-product instructions, each ending with a numbered press-Next step. Wordings come from
 * PickWording and PickWordingText by language index and are filled in with CString::Format. The
 * product text is assembled line by line, and each line ends with CRLF. English product text is
 * written out in full here, while languages 1 to 12 use their own sentences around the same model
 * lists and download pages, which Pages() derives from kMakerWebSite.
 */
#include "recognition/RecognitionInstructions.h"

#include "texts/Captions.h"
#include "texts/MakerInfo.h"
#include "texts/RecognitionInstructionWordings.h"

using namespace recognition_instructions;

namespace {

const wchar_t* const PRODUCT_LINE = L"Velacor";
const wchar_t* const CRLF = L"\r\n";

// The models that are left powered off, as the product text lists them.
const wchar_t* const MODELS_LEFT_OFF[] = {
    L"    - 68N, 68W, 86N, 74Y, 97e, QVD, QVD7, Halvern, Halvern Nova, Halvern TOR, ",
    L"      Halvern TOR Nova, Halvern ARC, VOQ-59,TQK Lineup, Brevoc Wisp, Brevoc Q, ",
    L"      WJ2, WJ2 ARC, WJ2 ARC QM, WJ7, WJ7 ARC, Kestrun, Kestrun 7, Kestrun ARC, Parvi, ",
    L"      Trellan One, Quarnel Amber/Teal/Slate, 8NQ, FENMOOR, BRACKEL, BRACKEL W, 6NQ DYNE, ",
    L"      6NQ DYNE-KORB, Glimmit7, Corvayne N2, VK2, VK2 ARC, Yanto, vyx, FALREN FQ2/NQ2: ",
};
// These lists are shared by the English and translated texts, so a model added here appears in
// every language.
const wchar_t* const MODELS_HOLD_MINUS =
    L"    - 42D, 42W, Peltrane, Peltrane Wisp, ZQ2, ZQ2N, 42Dfex, Halvern Wisp, Corvayne NW/DQ: ";
const wchar_t* const MODELS_HOLD_PHONE = L"    - 42N, Brevoc, Droval: ";

// The web host of the download pages, without its scheme.
CString WebHost()
{
    CString host(kMakerWebSite);
    const int scheme = host.Find(L"://");
    // Find returns the index of the separator or -1, and Mid(scheme + 3) skips the three separator
    // characters. A five-letter scheme gives index 5, so the host starts at 8. Without a separator
    // the whole value is kept.
    return scheme >= 0 ? host.Mid(scheme + 3) : host;
}

struct DownloadPages
{
    CString HalvernNova, HalvernTorNova, OrbisStrale, OrbisStraleWifi;
};

DownloadPages Pages()
{
    const CString host = WebHost();
    // Each page has an eight-space indent so that it lines up under the "*" guide line above it.
    // The last page is built from kMakerWebSite as it stands rather than from WebHost().
    return DownloadPages{L"        " + host + L"/product/halvern-nova/downloads",
                         L"        " + host + L"/product/halvern-tor-nova/downloads",
                         L"        " + host + L"/product/orbis-strale/#orbis-strale-downloads",
                         L"        " + CString(kMakerWebSite) + L"/product/orbis-strale-wifi/downloads/"};
}

CString EnglishProductText()
{
    const DownloadPages pages = Pages();
    CString text;
    // Appends the content and CRLF, so line(L"") makes an empty line between steps.
    auto line = [&text](const CString& content) { text += content + CRLF; };
    line(L"1. Power off your product and connect it to your PC using the supplied USB cable.");
    line(L"");
    line(L"2. Follow the instruction below that matches with your Nuvalo product.");
    for (const wchar_t* models : MODELS_LEFT_OFF)
        line(models);
    line(L"      Leave it powered off.");
    line(MODELS_HOLD_MINUS);
    line(L"      Hold down the [-] Button for more than 5 seconds.");
    // The phone-button sentence is one literal here, while the translated text joins
    // MODELS_HOLD_PHONE with its wording.
    line(L"    - 42N, Brevoc, Droval: Hold down the Phone Button for more than 5 seconds.");
    line(L"    - 42Q ARC: Make sure a microSD card (up to 128GB) is inserted in the 42Q ARC's ");
    line(L"      microSD card slot then leave it powered off.");
    line(L"    - 42Q: Make sure a microSD card (up to 32GB) is inserted in the 42Q's microSD card");
    line(L"      slot then hold down the Phone Button for more than 5 seconds.");
    line(L"    - 42Q Nova: Make sure a microSD card (up to 64GB) is inserted in the 42Q Nova's ");
    line(L"      microSD card slot then hold down the Phone Button for more than 5 seconds.");
    line(L"    - Orbis: Make sure a microSD card (up to 32GB) is inserted in the Orbis's microSD");
    line(L"      card slot then power it on.");
    line(L"    - Other Nuvalo Products not listed: Power it on.");
    line(L"");
    line(L"    - Camera Products: Please do not use the Nuvalo Device manager to update");
    line(L"      the camera firmware.");
    line(L"      * To update Halvern Nova, please follow the Firmware Upgrade Guide here.");
    line(pages.HalvernNova);
    line(L"      * To update Halvern TOR Nova, please follow the Firmware Upgrade Guide here.");
    line(pages.HalvernTorNova);
    line(L"      * Orbis Strale: Please do not use the Nuvalo Device Manager to update the Orbis ");
    line(L"        Strale. To update the Orbis Strale, please follow the Firmware Upgrade Guide here");
    line(pages.OrbisStrale);
    line(L"      * To update Orbis Strale WiFi, please follow the Firmware Upgrade Guide here.");
    line(pages.OrbisStraleWifi);
    line(L"");
    return text;
}

// Builds "    - <model>: <sentence> <then>". The ProductSdCard pattern takes the size first and
// the model second, so a call with "32GB" puts the size into the first %s and the model name into
// the second.
CString SdCardLine(const wchar_t* model, const wchar_t* size, const CString& then, int lang)
{
    CString sentence;
    sentence.Format(PickWordingText(ProductSdCard, lang), size, model);
    CString text;
    text.Format(L"    - %s: %s %s", model, sentence.GetString(), then.GetString());
    return text;
}

CString GuideLine(const wchar_t* model, int lang)
{
    CString text;
    text.Format(PickWordingText(ProductGuide, lang), model);
    return L"      * " + text;
}

// The same instructions in another language: its own sentences, the model
// names and download pages as in English.
CString TranslatedProductText(int lang)
{
    // Keeps the same order of lines as EnglishProductText, so the two must be changed together to
    // keep each language's lists and pages aligned.
    const DownloadPages pages = Pages();
    CString text;
    auto line = [&text](const CString& content) { text += content + CRLF; };
    line(PickWording(ProductStep1, lang));
    line(L"");
    line(PickWording(ProductStep2, lang));
    for (const wchar_t* models : MODELS_LEFT_OFF)
        line(models);
    line(L"      " + PickWording(ProductLeaveOff, lang));
    line(MODELS_HOLD_MINUS);
    line(L"      " + PickWording(ProductHoldMinus, lang));
    // MODELS_HOLD_PHONE ends with ": ", so the wording follows on the same line, as in English.
    line(MODELS_HOLD_PHONE + PickWording(ProductHoldPhone, lang));
    line(SdCardLine(L"42Q ARC", L"128GB", PickWording(ProductLeaveOff, lang), lang));
    line(SdCardLine(L"42Q", L"32GB", PickWording(ProductHoldPhone, lang), lang));
    line(SdCardLine(L"42Q Nova", L"64GB", PickWording(ProductHoldPhone, lang), lang));
    line(SdCardLine(L"Orbis", L"32GB", PickWording(ProductPowerOnAfterSd, lang), lang));
    line(L"    - " + PickWording(ProductOtherProducts, lang));
    line(L"");
    line(L"    - " + PickWording(ProductCamera, lang));
    line(GuideLine(L"Halvern Nova", lang));
    line(pages.HalvernNova);
    line(GuideLine(L"Halvern TOR Nova", lang));
    line(pages.HalvernTorNova);
    line(L"      * " + PickWording(ProductStrale, lang));
    line(pages.OrbisStrale);
    line(GuideLine(L"Orbis Strale WiFi", lang));
    line(pages.OrbisStraleWifi);
    line(L"");
    return text;
}

} // namespace

CString FormatPressNextStep(int n, int lang)
{
    CString text;
    // The PressNext pattern takes the step number as %d and the language's NEXT caption as %s.
    // BuildRecognitionInstructions passes 4 and BuildProductInstructions passes 3.
    text.Format(PickWordingText(PressNext, lang), n, GetCaptionNext(lang).GetString());
    return text;
}

CString BuildConnectInstructions(int lang)
{
    CString text;
    // Joins two wordings with no separator, so any line break between them must be inside the
    // wordings.
    text.Format(L"%s%s", PickWordingText(ConnectLine1, lang), PickWordingText(ConnectLine2, lang));
    return text;
}

CString BuildRecognitionInstructions(int instructionMode, int lang)
{
    CString powerOff;
    powerOff.Format(PickWordingText(PowerOffConnectLine, lang), PRODUCT_LINE);
    CString powerOn;
    powerOn.Format(PickWordingText(PowerOnLine, lang), PRODUCT_LINE);
    CString text;
    // A non-zero instructionMode opens with the unplug line and zero with the disconnect-Bluetooth
    // line. The power-off and power-on sentences follow, each with the product line name, and then
    // step 4.
    text.Format(L"%s%s%s%s", PickWordingText(instructionMode != 0 ? UnplugLine : DisconnectBluetoothLine, lang),
                powerOff.GetString(), powerOn.GetString(), FormatPressNextStep(4, lang).GetString());
    return text;
}

CString BuildProductInstructions(int lang)
{
    // Only indices 1 to 12 have translated product text. 0 and any other value fall back to
    // English, and step 3 is then added in the same lang.
    const CString body = lang >= 1 && lang <= 12 ? TranslatedProductText(lang) : EnglishProductText();
    return body + FormatPressNextStep(3, lang);
}

CString BuildOemProductInstructions(int lang)
{
    return PickWording(OemText, lang);
}
