#include "recognition/RecognitionTexts.h"

#include "recognition/RecognitionResult.h"
#include "texts/MainDialogTexts.h"
#include "texts/MakerInfo.h"

namespace recognition_texts {

Wordings ActivatedText = {
    L"Device activated",
    L"Appareil activ\u00e9",
    L"Ger\u00e4t aktiviert",
    L"Dispositivo attivato",
    L"\u30c7\u30d0\u30a4\u30b9\u304c\u6709\u52b9\u5316\u3055\u308c\u307e\u3057\u305f",
    L"\uc7a5\uce58\uac00 \ud65c\uc131\ud654\ub418\uc5c8\uc2b5\ub2c8\ub2e4",
    L"Dispositivo activado",
    L"Apparaat geactiveerd",
    L"\u0423\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e "
    L"\u0430\u043a\u0442\u0438\u0432\u0438\u0440\u043e\u0432\u0430\u043d\u043e",
    L"\u8bbe\u5907\u5df2\u6fc0\u6d3b",
    L"Laite aktivoitu",
    L"Za\u0159\u00edzen\u00ed aktivov\u00e1no",
    L"Urz\u0105dzenie aktywowane",
};

Wordings ActivatedMessage = {
    L"Device has successfully been activated upon recognition.\nFollow the instructions to recognize the device "
    L"again.\n\n%s",
    L"L'appareil a \u00e9t\u00e9 activ\u00e9 lors de la reconnaissance.\nSuivez les instructions pour reconna\u00eetre "
    L"\u00e0 nouveau l'appareil.\n\n%s",
    L"Das Ger\u00e4t wurde bei der Erkennung erfolgreich aktiviert.\nFolgen Sie den Anweisungen, um das Ger\u00e4t "
    L"erneut zu erkennen.\n\n%s",
    L"Il dispositivo \u00e8 stato attivato durante il riconoscimento.\nSegui le istruzioni per riconoscere di nuovo il "
    L"dispositivo.\n\n%s",
    L"\u8a8d\u8b58\u6642\u306b\u30c7\u30d0\u30a4\u30b9\u304c\u6709\u52b9\u5316\u3055\u308c\u307e\u3057\u305f\u3002\n"
    L"\u624b\u9806\u306b\u5f93\u3063\u3066\u30c7\u30d0\u30a4\u30b9\u3092\u3082\u3046\u4e00\u5ea6\u8a8d\u8b58\u3057"
    L"\u3066\u304f\u3060\u3055\u3044\u3002\n\n%s",
    L"\uc778\uc2dd \uc911 \uc7a5\uce58\uac00 \ud65c\uc131\ud654\ub418\uc5c8\uc2b5\ub2c8\ub2e4.\n\uc548\ub0b4\uc5d0 "
    L"\ub530\ub77c \uc7a5\uce58\ub97c \ub2e4\uc2dc \uc778\uc2dd\ud558\uc2ed\uc2dc\uc624.\n\n%s",
    L"El dispositivo se ha activado durante el reconocimiento.\nSiga las instrucciones para reconocer de nuevo el "
    L"dispositivo.\n\n%s",
    L"Het apparaat is bij de herkenning geactiveerd.\nVolg de instructies om het apparaat opnieuw te herkennen.\n\n%s",
    L"\u0423\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e \u0443\u0441\u043f\u0435\u0448\u043d\u043e "
    L"\u0430\u043a\u0442\u0438\u0432\u0438\u0440\u043e\u0432\u0430\u043d\u043e \u043f\u0440\u0438 "
    L"\u0440\u0430\u0441\u043f\u043e\u0437\u043d\u0430\u0432\u0430\u043d\u0438\u0438."
    L"\n\u0421\u043b\u0435\u0434\u0443\u0439\u0442\u0435 "
    L"\u0438\u043d\u0441\u0442\u0440\u0443\u043a\u0446\u0438\u044f\u043c, \u0447\u0442\u043e\u0431\u044b "
    L"\u0440\u0430\u0441\u043f\u043e\u0437\u043d\u0430\u0442\u044c "
    L"\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e \u0441\u043d\u043e\u0432\u0430.\n\n%s",
    L"\u8bc6\u522b\u65f6\u8bbe\u5907\u5df2\u6210\u529f\u6fc0\u6d3b\u3002\n\u8bf7\u6309\u7167\u8bf4\u660e\u91cd\u65b0"
    L"\u8bc6\u522b\u8bbe\u5907\u3002\n\n%s",
    L"Laite aktivoitiin tunnistuksen yhteydess\u00e4.\nTunnista laite uudelleen ohjeiden mukaan.\n\n%s",
    L"Za\u0159\u00edzen\u00ed bylo p\u0159i rozpozn\u00e1n\u00ed aktivov\u00e1no.\nPodle pokyn\u016f "
    L"za\u0159\u00edzen\u00ed rozpoznejte znovu.\n\n%s",
    L"Urz\u0105dzenie zosta\u0142o aktywowane podczas rozpoznawania.\nPost\u0119puj zgodnie z instrukcjami, aby "
    L"ponownie rozpozna\u0107 urz\u0105dzenie.\n\n%s",
};

Wordings InterfaceCountTitle = {
    L"%s USB interface(s)",
    L"interface(s) USB %s",
    L"%s USB-Schnittstelle(n)",
    L"interfaccia/e USB %s",
    L"USB\u30a4\u30f3\u30bf\u30fc\u30d5\u30a7\u30a4\u30b9\u304c%s",
    L"USB \uc778\ud130\ud398\uc774\uc2a4 %s",
    L"%s interfaces USB",
    L"%s USB-interface(s)",
    L"%s USB-\u0438\u043d\u0442\u0435\u0440\u0444\u0435\u0439\u0441\u043e\u0432",
    L"USB\u63a5\u53e3%s",
    L"%s USB-liit\u00e4nt\u00f6j\u00e4",
    L"%s rozhran\u00ed USB",
    L"%s interfejs\u00f3w USB",
};

// "less" / "more" per language, then "obtained" / "found".
const wchar_t* const LESS[LANGUAGE_COUNT] = {L"less",
                                             L"moins d'",
                                             L"weniger",
                                             L"meno",
                                             L"\u5c11\u306a\u3044",
                                             L"\ubd80\uc871",
                                             L"menos",
                                             L"minder",
                                             L"\u043c\u0435\u043d\u044c\u0448\u0435",
                                             L"\u8f83\u5c11",
                                             L"v\u00e4hemm\u00e4n",
                                             L"m\u00e9n\u011b",
                                             L"mniej"};
const wchar_t* const MORE[LANGUAGE_COUNT] = {L"more",         L"plus d'",      L"mehr",
                                             L"pi\u00f9",     L"\u591a\u3044", L"\ucd08\uacfc",
                                             L"m\u00e1s",     L"meer",         L"\u0431\u043e\u043b\u044c\u0448\u0435",
                                             L"\u8f83\u591a", L"enemm\u00e4n", L"v\u00edce",
                                             L"wi\u0119cej"};
const wchar_t* const OBTAINED[LANGUAGE_COUNT] = {L"obtained",
                                                 L"obtenues",
                                                 L"erhalten",
                                                 L"ottenute",
                                                 L"\u53d6\u5f97\u3055\u308c\u307e\u3057\u305f",
                                                 L"\uac10\uc9c0\ub418\uc5c8\uc2b5\ub2c8\ub2e4",
                                                 L"obtenidas",
                                                 L"verkregen",
                                                 L"\u043f\u043e\u043b\u0443\u0447\u0435\u043d\u043e",
                                                 L"\u83b7\u53d6",
                                                 L"saatiin",
                                                 L"z\u00edsk\u00e1no",
                                                 L"uzyskano"};
const wchar_t* const FOUND[LANGUAGE_COUNT] = {L"found",
                                              L"trouv\u00e9es",
                                              L"gefunden",
                                              L"trovate",
                                              L"\u691c\u51fa\u3055\u308c\u307e\u3057\u305f",
                                              L"\ubc1c\uacac\ub418\uc5c8\uc2b5\ub2c8\ub2e4",
                                              L"encontradas",
                                              L"gevonden",
                                              L"\u043d\u0430\u0439\u0434\u0435\u043d\u043e",
                                              L"\u627e\u5230",
                                              L"l\u00f6ydettiin",
                                              L"nalezeno",
                                              L"znaleziono"};

Wordings OddInterfacesTitle = {
    L"odd USB interface(s)",
    L"interface(s) USB incoh\u00e9rente(s)",
    L"unstimmige USB-Schnittstelle(n)",
    L"interfaccia/e USB incoerente/i",
    L"USB\u30a4\u30f3\u30bf\u30fc\u30d5\u30a7\u30a4\u30b9\u304c\u4e0d\u6574\u5408",
    L"USB \uc778\ud130\ud398\uc774\uc2a4 \ubd88\uc77c\uce58",
    L"interfaces USB incoherentes",
    L"afwijkende USB-interface(s)",
    L"\u043d\u0435\u0441\u043e\u0433\u043b\u0430\u0441\u043e\u0432\u0430\u043d\u043d\u044b\u0435 "
    L"USB-\u0438\u043d\u0442\u0435\u0440\u0444\u0435\u0439\u0441\u044b",
    L"USB\u63a5\u53e3\u5f02\u5e38",
    L"ristiriitaiset USB-liit\u00e4nn\u00e4t",
    L"nesouhlasn\u00e1 rozhran\u00ed USB",
    L"niezgodne interfejsy USB",
};

// Russian and Chinese take "obtained"/"found" first, then "less"/"more".
Wordings InterfaceCountMessage = {
    L"USB interface(s) %s than expected is(are) %s.\n%s",
    L"%s interfaces USB que pr\u00e9vu ont \u00e9t\u00e9 %s.\n%s",
    L"Es wurden %s USB-Schnittstellen als erwartet %s.\n%s",
    L"Sono state %s interfacce USB del previsto: %s.\n%s",
    L"USB\u30a4\u30f3\u30bf\u30fc\u30d5\u30a7\u30a4\u30b9\u304c\u4e88\u60f3\u3088\u308a%s\u6570\u3067%s\u3002\n%s",
    L"\uc608\uc0c1\ubcf4\ub2e4 %s USB \uc778\ud130\ud398\uc774\uc2a4\uac00 %s\n%s",
    L"Se han %s interfaces USB de las esperadas: %s.\n%s",
    L"Er zijn %s USB-interfaces dan verwacht %s.\n%s",
    L"USB-\u0438\u043d\u0442\u0435\u0440\u0444\u0435\u0439\u0441\u043e\u0432 %s %s, \u0447\u0435\u043c "
    L"\u043e\u0436\u0438\u0434\u0430\u043b\u043e\u0441\u044c.\n%s",
    L"%s\u7684USB\u63a5\u53e3\u6bd4\u9884\u671f%s\u3002\n%s",
    L"USB-liit\u00e4nt\u00f6j\u00e4 on %s kuin odotettiin (%s).\n%s",
    L"Rozhran\u00ed USB je %s, ne\u017e se \u010dekalo (%s).\n%s",
    L"Interfejs\u00f3w USB jest %s ni\u017c oczekiwano (%s).\n%s",
};

Wordings UsbProblemMessage = {
    L"There is problem in the USB interface.\n%s",
    L"Un probl\u00e8me est survenu sur l'interface USB.\n%s",
    L"Es gibt ein Problem mit der USB-Schnittstelle.\n%s",
    L"Si \u00e8 verificato un problema nell'interfaccia USB.\n%s",
    L"USB\u30a4\u30f3\u30bf\u30fc\u30d5\u30a7\u30a4\u30b9\u306b\u554f\u984c\u304c\u3042\u308a\u307e\u3059\u3002\n%s",
    L"USB \uc778\ud130\ud398\uc774\uc2a4\uc5d0 \ubb38\uc81c\uac00 \uc788\uc2b5\ub2c8\ub2e4.\n%s",
    L"Hay un problema en la interfaz USB.\n%s",
    L"Er is een probleem met de USB-interface.\n%s",
    L"\u041f\u0440\u043e\u0431\u043b\u0435\u043c\u0430 \u0441 "
    L"USB-\u0438\u043d\u0442\u0435\u0440\u0444\u0435\u0439\u0441\u043e\u043c.\n%s",
    L"USB\u63a5\u53e3\u51fa\u73b0\u95ee\u9898\u3002\n%s",
    L"USB-liit\u00e4nn\u00e4ss\u00e4 on ongelma.\n%s",
    L"V rozhran\u00ed USB nastal probl\u00e9m.\n%s",
    L"Wyst\u0105pi\u0142 problem z interfejsem USB.\n%s",
};

// The Korean wording has no line feed at its end.
Wordings OtherDeviceMessage = {
    L"A device other than the %s is recognized. Select the appropriate device.\n",
    L"Un appareil autre que le %s a \u00e9t\u00e9 reconnu. S\u00e9lectionnez l'appareil appropri\u00e9.\n",
    L"Es wurde ein anderes Ger\u00e4t als %s erkannt. W\u00e4hlen Sie das passende Ger\u00e4t.\n",
    L"\u00c8 stato riconosciuto un dispositivo diverso da %s. Seleziona il dispositivo corretto.\n",
    L"%s\u4ee5\u5916\u306e\u30c7\u30d0\u30a4\u30b9\u304c\u8a8d\u8b58\u3055\u308c\u307e\u3057\u305f\u3002\u6b63\u3057"
    L"\u3044\u30c7\u30d0\u30a4\u30b9\u3092\u9078\u629e\u3057\u3066\u304f\u3060\u3055\u3044\u3002\n",
    L"%s\uc774(\uac00) \uc544\ub2cc \ub2e4\ub978 \uc7a5\uce58\uac00 \uc778\uc2dd\ub418\uc5c8\uc2b5\ub2c8\ub2e4. "
    L"\uc54c\ub9de\uc740 \uc7a5\uce58\ub97c \uc120\ud0dd\ud558\uc2ed\uc2dc\uc624.",
    L"Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n",
    L"Er is een ander apparaat dan de %s herkend. Selecteer het juiste apparaat.\n",
    L"\u0420\u0430\u0441\u043f\u043e\u0437\u043d\u0430\u043d\u043e "
    L"\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e, \u043e\u0442\u043b\u0438\u0447\u043d\u043e\u0435 "
    L"\u043e\u0442 %s. \u0412\u044b\u0431\u0435\u0440\u0438\u0442\u0435 \u043d\u0443\u0436\u043d\u043e\u0435 "
    L"\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e.\n",
    L"\u8bc6\u522b\u5230\u7684\u8bbe\u5907\u4e0d\u662f%s\u3002\u8bf7\u9009\u62e9\u6b63\u786e\u7684\u8bbe\u5907\u3002\n",
    L"Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n",
    L"Bylo rozpozn\u00e1no jin\u00e9 za\u0159\u00edzen\u00ed ne\u017e %s. Vyberte spr\u00e1vn\u00e9 "
    L"za\u0159\u00edzen\u00ed.\n",
    L"Rozpoznano urz\u0105dzenie inne ni\u017c %s. Wybierz w\u0142a\u015bciwe urz\u0105dzenie.\n",
};

Wordings SupportMailSentence = {
    L"Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right mouse button "
    L"and selecting [%s] menu.\n",
    L"Envoyez un e-mail au support technique (%s) avec le journal de diagnostic, cr\u00e9\u00e9 par un clic droit puis "
    L"le menu [%s].\n",
    L"Senden Sie eine E-Mail an den technischen Support (%s) mit dem Diagnoseprotokoll, das Sie \u00fcber die rechte "
    L"Maustaste und das Men\u00fc [%s] erstellen.\n",
    L"Invia un'e-mail al supporto tecnico (%s) con il registro diagnostico, creato con il tasto destro del mouse e il "
    L"men\u00f9 [%s].\n",
    L"\u30c6\u30af\u30cb\u30ab\u30eb\u30b5\u30dd\u30fc\u30c8(%s)\u306b\u3001\u53f3\u30af\u30ea\u30c3\u30af\u3057\u3066["
    L"%s]"
    L"\u30e1\u30cb\u30e5\u30fc\u3067\u4f5c\u6210\u3067\u304d\u308b\u8a3a\u65ad\u30ed\u30b0\u3092\u6dfb\u4ed8\u3057"
    L"\u3066\u30e1\u30fc\u30eb\u3092\u9001\u4fe1\u3057\u3066\u304f\u3060\u3055\u3044\u3002\n",
    L"\uae30\uc220 \uc9c0\uc6d0(%s)\uc73c\ub85c \uc9c4\ub2e8 \ub85c\uadf8\ub97c \ucca8\ubd80\ud558\uc5ec "
    L"\uc774\uba54\uc77c\uc744 \ubcf4\ub0b4\uc2ed\uc2dc\uc624. \uc9c4\ub2e8 \ub85c\uadf8\ub294 \ub9c8\uc6b0\uc2a4 "
    L"\uc624\ub978\ucabd \ubc84\ud2bc\uc744 \ub204\ub974\uace0 [%s] \uba54\ub274\ub97c \uc120\ud0dd\ud558\uc5ec "
    L"\ub9cc\ub4e4 \uc218 \uc788\uc2b5\ub2c8\ub2e4.\n",
    L"Env\u00ede un correo al soporte t\u00e9cnico (%s) con el registro de diagn\u00f3stico, que se crea con el "
    L"bot\u00f3n derecho del rat\u00f3n y el men\u00fa [%s].\n",
    L"Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u maakt met de "
    L"rechtermuisknop en het menu [%s].\n",
    L"\u041e\u0442\u043f\u0440\u0430\u0432\u044c\u0442\u0435 \u043f\u0438\u0441\u044c\u043c\u043e \u0432 "
    L"\u0442\u0435\u0445\u043d\u0438\u0447\u0435\u0441\u043a\u0443\u044e "
    L"\u043f\u043e\u0434\u0434\u0435\u0440\u0436\u043a\u0443 (%s) \u0441 "
    L"\u0436\u0443\u0440\u043d\u0430\u043b\u043e\u043c "
    L"\u0434\u0438\u0430\u0433\u043d\u043e\u0441\u0442\u0438\u043a\u0438, "
    L"\u0441\u043e\u0437\u0434\u0430\u0432\u0430\u0435\u043c\u044b\u043c \u043f\u0440\u0430\u0432\u043e\u0439 "
    L"\u043a\u043d\u043e\u043f\u043a\u043e\u0439 \u043c\u044b\u0448\u0438 \u0438 \u043c\u0435\u043d\u044e [%s].\n",
    L"\u8bf7\u5c06\u8bca\u65ad\u65e5\u5fd7\u53d1\u9001\u81f3\u6280\u672f\u652f\u6301(%s)"
    L"\u3002\u8bca\u65ad\u65e5\u5fd7\u53ef\u901a\u8fc7\u53f3\u952e\u5355\u51fb\u5e76\u9009\u62e9[%s]"
    L"\u83dc\u5355\u521b\u5efa\u3002\n",
    L"L\u00e4het\u00e4 s\u00e4hk\u00f6postia tekniseen tukeen (%s) ja liit\u00e4 diagnostiikkaloki, jonka voit luoda "
    L"hiiren oikealla painikkeella valikosta [%s].\n",
    L"Po\u0161lete e-mail technick\u00e9 podpo\u0159e (%s) s diagnostick\u00fdm protokolem, kter\u00fd "
    L"vytvo\u0159\u00edte prav\u00fdm tla\u010d\u00edtkem my\u0161i a nab\u00eddkou [%s].\n",
    L"Wy\u015blij e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, kt\u00f3ry utworzysz prawym "
    L"przyciskiem myszy i menu [%s].\n",
};

Wordings FirmwareUpdatedSettingsNotWritten = {
    L"Firmware updated, but the saved settings could not be written back to the device. The settings archive still "
    L"holds them.",
    L"Micrologiciel mis \u00e0 jour, mais les r\u00e9glages enregistr\u00e9s n'ont pas pu \u00eatre r\u00e9\u00e9crits "
    L"dans l'appareil. L'archive des r\u00e9glages les conserve.",
    L"Firmware aktualisiert, aber die gespeicherten Einstellungen konnten nicht auf das Ger\u00e4t "
    L"zur\u00fcckgeschrieben werden. Das Einstellungsarchiv enth\u00e4lt sie weiterhin.",
    L"Firmware aggiornato, ma non \u00e8 stato possibile riscrivere le impostazioni salvate nel dispositivo. "
    L"L'archivio delle impostazioni le conserva.",
    L"\u30d5\u30a1\u30fc\u30e0\u30a6\u30a7\u30a2\u306f\u66f4\u65b0\u3055\u308c\u307e\u3057\u305f\u304c\u3001\u4fdd"
    L"\u5b58\u3055\u308c\u305f\u8a2d\u5b9a\u3092\u30c7\u30d0\u30a4\u30b9\u306b\u66f8\u304d\u623b\u305b\u307e\u305b"
    L"\u3093\u3067\u3057\u305f\u3002\u8a2d\u5b9a\u306f\u8a2d\u5b9a\u30a2\u30fc\u30ab\u30a4\u30d6\u306b\u6b8b\u3063"
    L"\u3066\u3044\u307e\u3059\u3002",
    L"\ud38c\uc6e8\uc5b4\uac00 \uc5c5\ub370\uc774\ud2b8\ub418\uc5c8\uc9c0\ub9cc \uc800\uc7a5\ub41c \uc124\uc815\uc744 "
    L"\uc7a5\uce58\uc5d0 \ub2e4\uc2dc \uc4f8 \uc218 \uc5c6\uc5c8\uc2b5\ub2c8\ub2e4. \uc124\uc815 \ubcf4\uad00 "
    L"\ud30c\uc77c\uc5d0\ub294 \ub0a8\uc544 \uc788\uc2b5\ub2c8\ub2e4.",
    L"Firmware actualizado, pero no se pudieron volver a escribir los ajustes guardados en el dispositivo. El archivo "
    L"de ajustes los conserva.",
    L"Firmware bijgewerkt, maar de opgeslagen instellingen konden niet naar het apparaat worden teruggeschreven. Het "
    L"instellingenarchief bevat ze nog.",
    L"\u041f\u0440\u043e\u0448\u0438\u0432\u043a\u0430 \u043e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0430, "
    L"\u043d\u043e \u0441\u043e\u0445\u0440\u0430\u043d\u0451\u043d\u043d\u044b\u0435 "
    L"\u043d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0438 \u043d\u0435 \u0443\u0434\u0430\u043b\u043e\u0441\u044c "
    L"\u0437\u0430\u043f\u0438\u0441\u0430\u0442\u044c \u043e\u0431\u0440\u0430\u0442\u043d\u043e \u0432 "
    L"\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e. \u041e\u043d\u0438 "
    L"\u0441\u043e\u0445\u0440\u0430\u043d\u0435\u043d\u044b \u0432 \u0430\u0440\u0445\u0438\u0432\u0435 "
    L"\u043d\u0430\u0441\u0442\u0440\u043e\u0435\u043a.",
    L"\u56fa\u4ef6\u5df2\u66f4\u65b0\uff0c\u4f46\u65e0\u6cd5\u5c06\u4fdd\u5b58\u7684\u8bbe\u7f6e\u5199\u56de\u8bbe"
    L"\u5907\u3002\u8bbe\u7f6e\u5b58\u6863\u4e2d\u4ecd\u4fdd\u7559\u8fd9\u4e9b\u8bbe\u7f6e\u3002",
    L"Laiteohjelmisto p\u00e4ivitettiin, mutta tallennettuja asetuksia ei voitu kirjoittaa takaisin laitteeseen. "
    L"Asetusarkisto s\u00e4ilytt\u00e4\u00e4 ne.",
    L"Firmware byl aktualizov\u00e1n, ale ulo\u017een\u00e1 nastaven\u00ed se nepoda\u0159ilo zapsat zp\u011bt do "
    L"za\u0159\u00edzen\u00ed. Archiv nastaven\u00ed je st\u00e1le obsahuje.",
    L"Oprogramowanie zaktualizowano, ale zapisanych ustawie\u0144 nie uda\u0142o si\u0119 zapisa\u0107 z powrotem w "
    L"urz\u0105dzeniu. Archiwum ustawie\u0144 nadal je zawiera.",
};

Wordings FirmwareRestoredSettingsNotWritten = {
    L"Firmware restored, but the saved settings could not be written back to the device. The settings archive still "
    L"holds them.",
    L"Micrologiciel restaur\u00e9, mais les r\u00e9glages enregistr\u00e9s n'ont pas pu \u00eatre r\u00e9\u00e9crits "
    L"dans l'appareil. L'archive des r\u00e9glages les conserve.",
    L"Firmware wiederhergestellt, aber die gespeicherten Einstellungen konnten nicht auf das Ger\u00e4t "
    L"zur\u00fcckgeschrieben werden. Das Einstellungsarchiv enth\u00e4lt sie weiterhin.",
    L"Firmware ripristinato, ma non \u00e8 stato possibile riscrivere le impostazioni salvate nel dispositivo. "
    L"L'archivio delle impostazioni le conserva.",
    L"\u30d5\u30a1\u30fc\u30e0\u30a6\u30a7\u30a2\u306f\u5fa9\u5143\u3055\u308c\u307e\u3057\u305f\u304c\u3001\u4fdd"
    L"\u5b58\u3055\u308c\u305f\u8a2d\u5b9a\u3092\u30c7\u30d0\u30a4\u30b9\u306b\u66f8\u304d\u623b\u305b\u307e\u305b"
    L"\u3093\u3067\u3057\u305f\u3002\u8a2d\u5b9a\u306f\u8a2d\u5b9a\u30a2\u30fc\u30ab\u30a4\u30d6\u306b\u6b8b\u3063"
    L"\u3066\u3044\u307e\u3059\u3002",
    L"\ud38c\uc6e8\uc5b4\uac00 \ubcf5\uc6d0\ub418\uc5c8\uc9c0\ub9cc \uc800\uc7a5\ub41c \uc124\uc815\uc744 "
    L"\uc7a5\uce58\uc5d0 \ub2e4\uc2dc \uc4f8 \uc218 \uc5c6\uc5c8\uc2b5\ub2c8\ub2e4. \uc124\uc815 \ubcf4\uad00 "
    L"\ud30c\uc77c\uc5d0\ub294 \ub0a8\uc544 \uc788\uc2b5\ub2c8\ub2e4.",
    L"Firmware restaurado, pero no se pudieron volver a escribir los ajustes guardados en el dispositivo. El archivo "
    L"de ajustes los conserva.",
    L"Firmware hersteld, maar de opgeslagen instellingen konden niet naar het apparaat worden teruggeschreven. Het "
    L"instellingenarchief bevat ze nog.",
    L"\u041f\u0440\u043e\u0448\u0438\u0432\u043a\u0430 "
    L"\u0432\u043e\u0441\u0441\u0442\u0430\u043d\u043e\u0432\u043b\u0435\u043d\u0430, \u043d\u043e "
    L"\u0441\u043e\u0445\u0440\u0430\u043d\u0451\u043d\u043d\u044b\u0435 "
    L"\u043d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0438 \u043d\u0435 \u0443\u0434\u0430\u043b\u043e\u0441\u044c "
    L"\u0437\u0430\u043f\u0438\u0441\u0430\u0442\u044c \u043e\u0431\u0440\u0430\u0442\u043d\u043e \u0432 "
    L"\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u043e. \u041e\u043d\u0438 "
    L"\u0441\u043e\u0445\u0440\u0430\u043d\u0435\u043d\u044b \u0432 \u0430\u0440\u0445\u0438\u0432\u0435 "
    L"\u043d\u0430\u0441\u0442\u0440\u043e\u0435\u043a.",
    L"\u56fa\u4ef6\u5df2\u6062\u590d\uff0c\u4f46\u65e0\u6cd5\u5c06\u4fdd\u5b58\u7684\u8bbe\u7f6e\u5199\u56de\u8bbe"
    L"\u5907\u3002\u8bbe\u7f6e\u5b58\u6863\u4e2d\u4ecd\u4fdd\u7559\u8fd9\u4e9b\u8bbe\u7f6e\u3002",
    L"Laiteohjelmisto palautettiin, mutta tallennettuja asetuksia ei voitu kirjoittaa takaisin laitteeseen. "
    L"Asetusarkisto s\u00e4ilytt\u00e4\u00e4 ne.",
    L"Firmware byl obnoven, ale ulo\u017een\u00e1 nastaven\u00ed se nepoda\u0159ilo zapsat zp\u011bt do "
    L"za\u0159\u00edzen\u00ed. Archiv nastaven\u00ed je st\u00e1le obsahuje.",
    L"Oprogramowanie przywr\u00f3cono, ale zapisanych ustawie\u0144 nie uda\u0142o si\u0119 zapisa\u0107 z powrotem w "
    L"urz\u0105dzeniu. Archiwum ustawie\u0144 nadal je zawiera.",
};

} // namespace recognition_texts

using namespace recognition_texts;

namespace {

int LanguageIndex(int lang)
{
    return lang >= 0 && lang < LANGUAGE_COUNT ? lang : 0;
}

bool IsLess(int result)
{
    return result == RECOGNITION_FEWER_INTERFACES_OBTAINED || result == RECOGNITION_FEWER_INTERFACES_FOUND;
}

constexpr int RUSSIAN = 8;
constexpr int CHINESE = 9;

} // namespace

CString GetActivatedText(int lang)
{
    return PickWording(ActivatedText, lang);
}
CString GetActivatedMessage(int lang)
{
    return PickWording(ActivatedMessage, lang);
}
CString GetOddInterfacesTitle(int lang)
{
    return PickWording(OddInterfacesTitle, lang);
}
CString GetOtherDeviceMessage(int lang)
{
    return PickWording(OtherDeviceMessage, lang);
}

CString GetInterfaceCountTitle(int result, int lang)
{
    const int l = LanguageIndex(lang);
    CString text;
    text.Format(PickWordingText(InterfaceCountTitle, l), IsLess(result) ? LESS[l] : MORE[l]);
    return text;
}

CString GetSupportMailSentence(int lang)
{
    const int l = LanguageIndex(lang);
    CString text;
    text.Format(PickWordingText(SupportMailSentence, l), kMakerSupportEmail, GetCaptionDiagnosticLog(l).GetString());
    return text;
}

CString GetInterfaceCountMessage(int obtained, int result, int lang)
{
    const int l = LanguageIndex(lang);
    const wchar_t* const amount = IsLess(result) ? LESS[l] : MORE[l];
    const wchar_t* const how = obtained ? OBTAINED[l] : FOUND[l];
    const bool howFirst = l == RUSSIAN || l == CHINESE;
    CString text;
    text.Format(PickWordingText(InterfaceCountMessage, l), howFirst ? how : amount, howFirst ? amount : how,
                GetSupportMailSentence(l).GetString());
    return text;
}

CString GetUsbProblemMessage(int lang)
{
    CString text;
    text.Format(PickWordingText(UsbProblemMessage, lang), GetSupportMailSentence(lang).GetString());
    return text;
}

CString GetSettingsNotWrittenBackText(int followUp, int lang)
{
    return followUp == 4 ? PickWording(FirmwareRestoredSettingsNotWritten, lang)
                         : PickWording(FirmwareUpdatedSettingsNotWritten, lang);
}
