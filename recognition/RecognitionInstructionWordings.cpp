// The wordings of the recognition page's instructions, language by language.
#include "recognition/RecognitionInstructionWordings.h"

namespace recognition_instructions {

// Opening step of the connect instructions, with one entry per language and English at index 0.
// Every table in this namespace keeps the same thirteen-entry column order, so a language must sit
// at the same position in each of them. The text equals ProductStep1 plus a trailing "\n\n" that
// leaves a blank line after it, so a change of wording belongs in both copies. Entries split over
// several adjacent literals are joined by the compiler into one string; the split points mean
// nothing, and no entry has a format specifier.
Wordings ConnectLine1 = {
    L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n",
    L"1. \u00c9teignez votre produit et connectez-le \u00e0 votre PC avec le c\u00e2ble USB fourni.\n\n",
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.\n\n",
    L"1. Spegni il prodotto e collegalo al PC con il cavo USB in dotazione.\n\n",
    L"1. "
    L"\u88fd\u54c1\u306e\u96fb\u6e90\u3092\u5207\u308a\u3001\u4ed8\u5c5e\u306eUSB\u30b1\u30fc\u30d6\u30eb\u3067PC\u306b"
    L"\u63a5\u7d9a\u3057\u3066\u304f\u3060\u3055\u3044\u3002\n\n",
    L"1. \uc81c\ud488\uc758 \uc804\uc6d0\uc744 \ub044\uace0 \uc81c\uacf5\ub41c USB \ucf00\uc774\ube14\ub85c PC\uc5d0 "
    L"\uc5f0\uacb0\ud558\uc2ed\uc2dc\uc624.\n\n",
    L"1. Apague el producto y con\u00e9ctelo al PC con el cable USB suministrado.\n\n",
    L"1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.\n\n",
    L"1. \u0412\u044b\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0438\u0437\u0434\u0435\u043b\u0438\u0435 \u0438 "
    L"\u043f\u043e\u0434\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e \u043a "
    L"\u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440\u0443 "
    L"\u043f\u0440\u0438\u043b\u0430\u0433\u0430\u0435\u043c\u044b\u043c "
    L"USB-\u043a\u0430\u0431\u0435\u043b\u0435\u043c.\n\n",
    L"1. "
    L"\u5173\u95ed\u4ea7\u54c1\u7535\u6e90\uff0c\u5e76\u4f7f\u7528\u968f\u9644\u7684USB\u7ebf\u5c06\u5176\u8fde\u63a5"
    L"\u5230\u7535\u8111\u3002\n\n",
    L"1. Sammuta tuote ja liit\u00e4 se tietokoneeseen mukana tulleella USB-kaapelilla.\n\n",
    L"1. Vypn\u011bte v\u00fdrobek a p\u0159ipojte jej k po\u010d\u00edta\u010di p\u0159ilo\u017een\u00fdm kabelem "
    L"USB.\n\n",
    L"1. Wy\u0142\u0105cz produkt i pod\u0142\u0105cz go do komputera do\u0142\u0105czonym kablem USB.\n\n",
};

// Second step, which adds an indented sub-line beginning " - " after a line break. The three model
// names and the brand name appear unchanged in every entry. Like ConnectLine1 it ends with a blank
// line, and its step number is plain text rather than a %d. ProductStep2 repeats only its first
// sentence, for another brand, without the sub-line or any line break, so the two are not
// interchangeable.
Wordings ConnectLine2 = {
    L"2. Follow the instruction below that matches with your Velacor product.\n - V42, E86, E42: Leave it powered "
    L"off.\n\n",
    L"2. Suivez l'instruction ci-dessous correspondant \u00e0 votre produit Velacor.\n - V42, E86, E42\u00a0: laissez-le "
    L"\u00e9teint.\n\n",
    L"2. Befolgen Sie die Anweisung unten, die zu Ihrem Velacor-Produkt passt.\n - V42, E86, E42: Ausgeschaltet "
    L"lassen.\n\n",
    L"2. Segui l'istruzione qui sotto relativa al tuo prodotto Velacor.\n - V42, E86, E42: lascialo spento.\n\n",
    L"2. "
    L"\u304a\u4f7f\u3044\u306eVelacor\u88fd\u54c1\u306b\u5408\u3063\u305f\u4ee5\u4e0b\u306e\u624b\u9806\u306b\u5f93"
    L"\u3063\u3066\u304f\u3060\u3055\u3044\u3002\n - "
    L"V42\u3001E86\u3001E42\uff1a\u96fb\u6e90\u3092\u5207\u3063\u305f\u307e\u307e\u306b\u3057\u3066\u304f\u3060\u3055"
    L"\u3044\u3002\n\n",
    L"2. \uc0ac\uc6a9 \uc911\uc778 Velacor \uc81c\ud488\uc5d0 \ub9de\ub294 \uc544\ub798 \uc548\ub0b4\ub97c "
    L"\ub530\ub974\uc2ed\uc2dc\uc624.\n - V42, E86, E42: \uc804\uc6d0\uc744 \ub048 \uc0c1\ud0dc\ub85c "
    L"\ub450\uc2ed\uc2dc\uc624.\n\n",
    L"2. Siga la instrucci\u00f3n de abajo que corresponda a su producto Velacor.\n - V42, E86, E42: d\u00e9jelo "
    L"apagado.\n\n",
    L"2. Volg de instructie hieronder die bij uw Velacor-product hoort.\n - V42, E86, E42: laat het uitgeschakeld.\n\n",
    L"2. \u0421\u043b\u0435\u0434\u0443\u0439\u0442\u0435 \u0438\u043d\u0441\u0442\u0440\u0443\u043a\u0446\u0438\u0438 "
    L"\u043d\u0438\u0436\u0435 \u0434\u043b\u044f \u0432\u0430\u0448\u0435\u0433\u043e "
    L"\u0438\u0437\u0434\u0435\u043b\u0438\u044f Velacor.\n - V42, E86, E42: "
    L"\u043e\u0441\u0442\u0430\u0432\u044c\u0442\u0435 "
    L"\u0432\u044b\u043a\u043b\u044e\u0447\u0435\u043d\u043d\u044b\u043c.\n\n",
    L"2. "
    L"\u8bf7\u6309\u7167\u4e0b\u65b9\u4e0e\u60a8\u7684Velacor\u4ea7\u54c1\u5bf9\u5e94\u7684\u8bf4\u660e\u64cd\u4f5c"
    L"\u3002\n - V42\u3001E86\u3001E42\uff1a\u4fdd\u6301\u5173\u673a\u72b6\u6001\u3002\n\n",
    L"2. Noudata alla olevaa Velacor-tuotteesi ohjetta.\n - V42, E86, E42: J\u00e4t\u00e4 laite sammutetuksi.\n\n",
    L"2. Postupujte podle n\u00ed\u017ee uveden\u00e9ho pokynu pro v\u00e1\u0161 v\u00fdrobek Velacor.\n - V42, E86, "
    L"E42: Nechte jej vypnut\u00fd.\n\n",
    L"2. Post\u0119puj zgodnie z poni\u017csz\u0105 instrukcj\u0105 dla Twojego produktu Velacor.\n - V42, E86, E42: "
    L"Pozostaw wy\u0142\u0105czony.\n\n",
};

// A first step with the same "1." prefix as ConnectLine1 and DisconnectBluetoothLine. The prefix
// is written into each entry rather than supplied through a %d, so renumbering means editing all
// thirteen entries. There is no format specifier, and the trailing "\n\n" gives the same
// blank-line spacing as the other numbered lines.
Wordings UnplugLine = {
    L"1. Unplug the USB cable from PC.\n\n",
    L"1. D\u00e9branchez le c\u00e2ble USB du PC.\n\n",
    L"1. Ziehen Sie das USB-Kabel vom PC ab.\n\n",
    L"1. Scollega il cavo USB dal PC.\n\n",
    L"1. USB\u30b1\u30fc\u30d6\u30eb\u3092PC\u304b\u3089\u629c\u3044\u3066\u304f\u3060\u3055\u3044\u3002\n\n",
    L"1. PC\uc5d0\uc11c USB \ucf00\uc774\ube14\uc744 \ubd84\ub9ac\ud558\uc2ed\uc2dc\uc624.\n\n",
    L"1. Desconecte el cable USB del PC.\n\n",
    L"1. Koppel de USB-kabel los van de pc.\n\n",
    L"1. \u041e\u0442\u0441\u043e\u0435\u0434\u0438\u043d\u0438\u0442\u0435 USB-\u043a\u0430\u0431\u0435\u043b\u044c "
    L"\u043e\u0442 \u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440\u0430.\n\n",
    L"1. \u4ece\u7535\u8111\u4e0a\u62d4\u4e0bUSB\u7ebf\u3002\n\n",
    L"1. Irrota USB-kaapeli tietokoneesta.\n\n",
    L"1. Odpojte kabel USB od po\u010d\u00edta\u010de.\n\n",
    L"1. Od\u0142\u0105cz kabel USB od komputera.\n\n",
};

// Another "1." step with no specifier, in the same thirteen-entry order. Each entry ends with
// "\n\n", matching the spacing of the other numbered lines, so a line shown after it starts one
// blank line further down.
Wordings DisconnectBluetoothLine = {
    L"1. Disconnect all Bluetooth devices from PC.\n\n",
    L"1. D\u00e9connectez tous les appareils Bluetooth du PC.\n\n",
    L"1. Trennen Sie alle Bluetooth-Ger\u00e4te vom PC.\n\n",
    L"1. Disconnetti tutti i dispositivi Bluetooth dal PC.\n\n",
    L"1. "
    L"PC\u304b\u3089\u3059\u3079\u3066\u306eBluetooth\u30c7\u30d0\u30a4\u30b9\u3092\u5207\u65ad\u3057\u3066\u304f\u3060"
    L"\u3055\u3044\u3002\n\n",
    L"1. PC\uc5d0\uc11c \ubaa8\ub4e0 Bluetooth \uc7a5\uce58\uc758 \uc5f0\uacb0\uc744 "
    L"\ud574\uc81c\ud558\uc2ed\uc2dc\uc624.\n\n",
    L"1. Desconecte todos los dispositivos Bluetooth del PC.\n\n",
    L"1. Verbreek de verbinding van alle Bluetooth-apparaten met de pc.\n\n",
    L"1. \u041e\u0442\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0432\u0441\u0435 "
    L"Bluetooth-\u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u0430 \u043e\u0442 "
    L"\u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440\u0430.\n\n",
    L"1. \u65ad\u5f00\u7535\u8111\u4e0a\u6240\u6709\u84dd\u7259\u8bbe\u5907\u7684\u8fde\u63a5\u3002\n\n",
    L"1. Katkaise kaikkien Bluetooth-laitteiden yhteys tietokoneeseen.\n\n",
    L"1. Odpojte od po\u010d\u00edta\u010de v\u0161echna za\u0159\u00edzen\u00ed Bluetooth.\n\n",
    L"1. Roz\u0142\u0105cz wszystkie urz\u0105dzenia Bluetooth od komputera.\n\n",
};

// Step 2, with exactly one %s in every entry, filled by a single string argument. A second
// specifier added to any one language would make that entry read an argument that is not passed.
// The "\n    " in the middle breaks the sentence and indents its continuation by four spaces, and
// several entries keep a space before that break, which does not show.
Wordings PowerOffConnectLine = {
    L"2. Power off your %s product and connect it with PC \n    by the USB cable.\n\n",
    L"2. \u00c9teignez votre produit %s et connectez-le au PC \n    avec le c\u00e2ble USB.\n\n",
    L"2. Schalten Sie Ihr %s-Produkt aus und verbinden Sie es \n    per USB-Kabel mit dem PC.\n\n",
    L"2. Spegni il prodotto %s e collegalo al PC \n    con il cavo USB.\n\n",
    L"2. %s\u88fd\u54c1\u306e\u96fb\u6e90\u3092\u5207\u308a\u3001USB\u30b1\u30fc\u30d6\u30eb\u3067 \n    "
    L"PC\u306b\u63a5\u7d9a\u3057\u3066\u304f\u3060\u3055\u3044\u3002\n\n",
    L"2. %s \uc81c\ud488\uc758 \uc804\uc6d0\uc744 \ub044\uace0 USB \ucf00\uc774\ube14\ub85c \n    PC\uc5d0 "
    L"\uc5f0\uacb0\ud558\uc2ed\uc2dc\uc624.\n\n",
    L"2. Apague el producto %s y con\u00e9ctelo al PC \n    con el cable USB.\n\n",
    L"2. Schakel uw %s-product uit en sluit het \n    met de USB-kabel aan op de pc.\n\n",
    L"2. \u0412\u044b\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0438\u0437\u0434\u0435\u043b\u0438\u0435 %s \u0438 "
    L"\u043f\u043e\u0434\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e \u043a "
    L"\u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440\u0443 \n    "
    L"USB-\u043a\u0430\u0431\u0435\u043b\u0435\u043c.\n\n",
    L"2. \u5173\u95ed%s\u4ea7\u54c1\u7535\u6e90\uff0c\u5e76\u7528USB\u7ebf \n    "
    L"\u5c06\u5176\u8fde\u63a5\u5230\u7535\u8111\u3002\n\n",
    L"2. Sammuta %s-tuote ja liit\u00e4 se tietokoneeseen \n    USB-kaapelilla.\n\n",
    L"2. Vypn\u011bte v\u00fdrobek %s a p\u0159ipojte jej k po\u010d\u00edta\u010di \n    kabelem USB.\n\n",
    L"2. Wy\u0142\u0105cz produkt %s i pod\u0142\u0105cz go do komputera \n    kablem USB.\n\n",
};

// Step 3, with one %s per entry, filled like PowerOffConnectLine's. It ends with three line
// breaks, one more than the numbered lines before it, so a larger gap follows it than follows the
// others.
Wordings PowerOnLine = {
    L"3. Power on your %s product.\n\n\n",
    L"3. Allumez votre produit %s.\n\n\n",
    L"3. Schalten Sie Ihr %s-Produkt ein.\n\n\n",
    L"3. Accendi il prodotto %s.\n\n\n",
    L"3. %s\u88fd\u54c1\u306e\u96fb\u6e90\u3092\u5165\u308c\u3066\u304f\u3060\u3055\u3044\u3002\n\n\n",
    L"3. %s \uc81c\ud488\uc758 \uc804\uc6d0\uc744 \ucf1c\uc2ed\uc2dc\uc624.\n\n\n",
    L"3. Encienda el producto %s.\n\n\n",
    L"3. Schakel uw %s-product in.\n\n\n",
    L"3. \u0412\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0438\u0437\u0434\u0435\u043b\u0438\u0435 %s.\n\n\n",
    L"3. \u6253\u5f00%s\u4ea7\u54c1\u7684\u7535\u6e90\u3002\n\n\n",
    L"3. K\u00e4ynnist\u00e4 %s-tuote.\n\n\n",
    L"3. Zapn\u011bte v\u00fdrobek %s.\n\n\n",
    L"3. W\u0142\u0105cz produkt %s.\n\n\n",
};

// The only line whose step number is given at run time. Every entry, whatever its word order,
// keeps %d before %s, so the arguments are an int and then a string. The %s sits inside "[ >]" in
// every entry. The line ends with "\r\n" rather than the bare "\n" of the other lines.
Wordings PressNext = {
    L"%d. Press the [%s >] button.\r\n",
    L"%d. Appuyez sur le bouton [%s >].\r\n",
    L"%d. Klicken Sie auf die Schaltfl\u00e4che [%s >].\r\n",
    L"%d. Premi il pulsante [%s >].\r\n",
    L"%d. [%s >]\u30dc\u30bf\u30f3\u3092\u62bc\u3057\u3066\u304f\u3060\u3055\u3044\u3002\r\n",
    L"%d. [%s >] \ubc84\ud2bc\uc744 \ub204\ub974\uc2ed\uc2dc\uc624.\r\n",
    L"%d. Pulse el bot\u00f3n [%s >].\r\n",
    L"%d. Klik op de knop [%s >].\r\n",
    L"%d. \u041d\u0430\u0436\u043c\u0438\u0442\u0435 \u043a\u043d\u043e\u043f\u043a\u0443 [%s >].\r\n",
    L"%d. \u6309[%s >]\u6309\u94ae\u3002\r\n",
    L"%d. Paina [%s >] -painiketta.\r\n",
    L"%d. Stiskn\u011bte tla\u010d\u00edtko [%s >].\r\n",
    L"%d. Naci\u015bnij przycisk [%s >].\r\n",
};

// A ready-made block: a bracketed heading and four " - " lines, each naming an OEM model with its
// instruction. Two models hold [-] for more than 5 seconds, one is powered on and one is left off.
// Only the first ten entries have text; the last three are nullptr, so a lookup for those
// languages yields a null pointer, not a string. Its phrases match ProductHoldMinus,
// ProductPowerOn and ProductLeaveOff but are separate copies, so a wording change there does not
// reach this block.
Wordings OemText = {
    L"[Nuvalo OEM Products]\n- 42D for Drav Teshmo: Hold down the [-] Button for more than 5 seconds.\n- 42D for "
    L"Venmark Rattlewick: Hold down the [-] Button for more than 5 seconds.\n- Brannick Tolle TYN-8: Power it on.\n- "
    L"86N for Vorsk-Pembrow: Leave it powered off.\n",
    L"[Produits OEM Nuvalo]\n- 42D pour Drav Teshmo\u00a0: maintenez le bouton [-] enfonc\u00e9 plus de 5 secondes.\n- 42D "
    L"pour Venmark Rattlewick\u00a0: maintenez le bouton [-] enfonc\u00e9 plus de 5 secondes.\n- Brannick Tolle TYN-8\u00a0: "
    L"allumez-le.\n- 86N pour Vorsk-Pembrow\u00a0: laissez-le \u00e9teint.\n",
    L"[Nuvalo OEM-Produkte]\n- 42D f\u00fcr Drav Teshmo: Halten Sie die Taste [-] l\u00e4nger als 5 Sekunden "
    L"gedr\u00fcckt.\n- 42D f\u00fcr Venmark Rattlewick: Halten Sie die Taste [-] l\u00e4nger als 5 Sekunden "
    L"gedr\u00fcckt.\n- Brannick Tolle TYN-8: Einschalten.\n- 86N f\u00fcr Vorsk-Pembrow: Ausgeschaltet lassen.\n",
    L"[Prodotti OEM Nuvalo]\n- 42D per Drav Teshmo: tieni premuto il pulsante [-] per pi\u00f9 di 5 secondi.\n- 42D "
    L"per Venmark Rattlewick: tieni premuto il pulsante [-] per pi\u00f9 di 5 secondi.\n- Brannick Tolle TYN-8: "
    L"accendilo.\n- 86N per Vorsk-Pembrow: lascialo spento.\n",
    L"[Nuvalo OEM\u88fd\u54c1]\n- Drav "
    L"Teshmo\u5411\u305142D\uff1a[-]"
    L"\u30dc\u30bf\u30f3\u30925\u79d2\u4ee5\u4e0a\u62bc\u3057\u7d9a\u3051\u3066\u304f\u3060\u3055\u3044\u3002\n- "
    L"Venmark "
    L"Rattlewick\u5411\u305142D\uff1a[-]"
    L"\u30dc\u30bf\u30f3\u30925\u79d2\u4ee5\u4e0a\u62bc\u3057\u7d9a\u3051\u3066\u304f\u3060\u3055\u3044\u3002\n- "
    L"Brannick Tolle TYN-8\uff1a\u96fb\u6e90\u3092\u5165\u308c\u3066\u304f\u3060\u3055\u3044\u3002\n- "
    L"Vorsk-"
    L"Pembrow\u5411\u305186N\uff1a\u96fb\u6e90\u3092\u5207\u3063\u305f\u307e\u307e\u306b\u3057\u3066\u304f\u3060\u3055"
    L"\u3044\u3002\n",
    L"[Nuvalo OEM \uc81c\ud488]\n- Drav Teshmo\uc6a9 42D: [-] \ubc84\ud2bc\uc744 5\ucd08 \uc774\uc0c1 "
    L"\ub204\ub974\uc2ed\uc2dc\uc624.\n- Venmark Rattlewick\uc6a9 42D: [-] \ubc84\ud2bc\uc744 5\ucd08 \uc774\uc0c1 "
    L"\ub204\ub974\uc2ed\uc2dc\uc624.\n- Brannick Tolle TYN-8: \uc804\uc6d0\uc744 \ucf1c\uc2ed\uc2dc\uc624.\n- "
    L"Vorsk-Pembrow\uc6a9 86N: \uc804\uc6d0\uc744 \ub048 \uc0c1\ud0dc\ub85c \ub450\uc2ed\uc2dc\uc624.\n",
    L"[Productos OEM de Nuvalo]\n- 42D para Drav Teshmo: mantenga pulsado el bot\u00f3n [-] m\u00e1s de 5 segundos.\n- "
    L"42D para Venmark Rattlewick: mantenga pulsado el bot\u00f3n [-] m\u00e1s de 5 segundos.\n- Brannick Tolle TYN-8: "
    L"enci\u00e9ndalo.\n- 86N para Vorsk-Pembrow: d\u00e9jelo apagado.\n",
    L"[Nuvalo OEM-producten]\n- 42D voor Drav Teshmo: houd de knop [-] langer dan 5 seconden ingedrukt.\n- 42D voor "
    L"Venmark Rattlewick: houd de knop [-] langer dan 5 seconden ingedrukt.\n- Brannick Tolle TYN-8: schakel het "
    L"in.\n- 86N voor Vorsk-Pembrow: laat het uitgeschakeld.\n",
    L"[OEM-\u0438\u0437\u0434\u0435\u043b\u0438\u044f Nuvalo]\n- 42D \u0434\u043b\u044f Drav Teshmo: "
    L"\u0443\u0434\u0435\u0440\u0436\u0438\u0432\u0430\u0439\u0442\u0435 \u043a\u043d\u043e\u043f\u043a\u0443 [-] "
    L"\u0431\u043e\u043b\u0435\u0435 5 \u0441\u0435\u043a\u0443\u043d\u0434.\n- 42D \u0434\u043b\u044f Venmark "
    L"Rattlewick: \u0443\u0434\u0435\u0440\u0436\u0438\u0432\u0430\u0439\u0442\u0435 "
    L"\u043a\u043d\u043e\u043f\u043a\u0443 [-] \u0431\u043e\u043b\u0435\u0435 5 "
    L"\u0441\u0435\u043a\u0443\u043d\u0434.\n- Brannick Tolle TYN-8: \u0432\u043a\u043b\u044e\u0447\u0438\u0442\u0435 "
    L"\u0435\u0433\u043e.\n- 86N \u0434\u043b\u044f Vorsk-Pembrow: \u043e\u0441\u0442\u0430\u0432\u044c\u0442\u0435 "
    L"\u0432\u044b\u043a\u043b\u044e\u0447\u0435\u043d\u043d\u044b\u043c.\n",
    L"[Nuvalo OEM\u4ea7\u54c1]\n- Drav Teshmo\u768442D\uff1a\u6309\u4f4f[-]\u6309\u94ae5\u79d2\u4ee5\u4e0a\u3002\n- "
    L"Venmark Rattlewick\u768442D\uff1a\u6309\u4f4f[-]\u6309\u94ae5\u79d2\u4ee5\u4e0a\u3002\n- Brannick Tolle "
    L"TYN-8\uff1a\u6253\u5f00\u7535\u6e90\u3002\n- "
    L"Vorsk-Pembrow\u768486N\uff1a\u4fdd\u6301\u5173\u673a\u72b6\u6001\u3002\n",
    nullptr,
    nullptr,
    nullptr,
};

// Like ConnectLine2's first sentence, but for the other brand and with no sub-line. It has no
// trailing newline, as in every Product* table: none of them holds a line break, so spacing is
// left to the code that shows them. The step number "2." is part of the text in each entry.
Wordings ProductStep2 = {
    L"2. Follow the instruction below that matches with your Nuvalo product.",
    L"2. Suivez l'instruction ci-dessous correspondant \u00e0 votre produit Nuvalo.",
    L"2. Befolgen Sie die Anweisung unten, die zu Ihrem Nuvalo-Produkt passt.",
    L"2. Segui l'istruzione qui sotto relativa al tuo prodotto Nuvalo.",
    L"2. "
    L"\u304a\u4f7f\u3044\u306eNuvalo\u88fd\u54c1\u306b\u5408\u3063\u305f\u4ee5\u4e0b\u306e\u624b\u9806\u306b\u5f93"
    L"\u3063\u3066\u304f\u3060\u3055\u3044\u3002",
    L"2. \uc0ac\uc6a9 \uc911\uc778 Nuvalo \uc81c\ud488\uc5d0 \ub9de\ub294 \uc544\ub798 \uc548\ub0b4\ub97c "
    L"\ub530\ub974\uc2ed\uc2dc\uc624.",
    L"2. Siga la instrucci\u00f3n de abajo que corresponda a su producto Nuvalo.",
    L"2. Volg de instructie hieronder die bij uw Nuvalo-product hoort.",
    L"2. \u0421\u043b\u0435\u0434\u0443\u0439\u0442\u0435 \u0438\u043d\u0441\u0442\u0440\u0443\u043a\u0446\u0438\u0438 "
    L"\u043d\u0438\u0436\u0435 \u0434\u043b\u044f \u0432\u0430\u0448\u0435\u0433\u043e "
    L"\u0438\u0437\u0434\u0435\u043b\u0438\u044f Nuvalo.",
    L"2. "
    L"\u8bf7\u6309\u7167\u4e0b\u65b9\u4e0e\u60a8\u7684Nuvalo\u4ea7\u54c1\u5bf9\u5e94\u7684\u8bf4\u660e\u64cd\u4f5c"
    L"\u3002",
    L"2. Noudata alla olevaa Nuvalo-tuotteesi ohjetta.",
    L"2. Postupujte podle n\u00ed\u017ee uveden\u00e9ho pokynu pro v\u00e1\u0161 v\u00fdrobek Nuvalo.",
    L"2. Post\u0119puj zgodnie z poni\u017csz\u0105 instrukcj\u0105 dla Twojego produktu Nuvalo.",
};

// A product instruction with no subject, number or specifier. Each entry is a complete sentence
// with its own final punctuation, so it can follow a product label with nothing added. The same
// instruction appears in ConnectLine2's sub-line and as the last item of OemText, each as a
// separate copy.
Wordings ProductLeaveOff = {
    L"Leave it powered off.",
    L"Laissez-le \u00e9teint.",
    L"Ausgeschaltet lassen.",
    L"Lascialo spento.",
    L"\u96fb\u6e90\u3092\u5207\u3063\u305f\u307e\u307e\u306b\u3057\u3066\u304f\u3060\u3055\u3044\u3002",
    L"\uc804\uc6d0\uc744 \ub048 \uc0c1\ud0dc\ub85c \ub450\uc2ed\uc2dc\uc624.",
    L"D\u00e9jelo apagado.",
    L"Laat het uitgeschakeld.",
    L"\u041e\u0441\u0442\u0430\u0432\u044c\u0442\u0435 "
    L"\u0432\u044b\u043a\u043b\u044e\u0447\u0435\u043d\u043d\u044b\u043c.",
    L"\u4fdd\u6301\u5173\u673a\u72b6\u6001\u3002",
    L"J\u00e4t\u00e4 laite sammutetuksi.",
    L"Nechte jej vypnut\u00fd.",
    L"Pozostaw wy\u0142\u0105czony.",
};

// Instruction to hold the minus button. The "[-]" symbol is kept literally in every entry, and the
// duration is written as the digit 5 in each, so a change of time must be made in all thirteen
// entries. OemText's first two lines carry the same instruction in their own copy.
Wordings ProductHoldMinus = {
    L"Hold down the [-] Button for more than 5 seconds.",
    L"Maintenez le bouton [-] enfonc\u00e9 plus de 5 secondes.",
    L"Halten Sie die Taste [-] l\u00e4nger als 5 Sekunden gedr\u00fcckt.",
    L"Tieni premuto il pulsante [-] per pi\u00f9 di 5 secondi.",
    L"[-]\u30dc\u30bf\u30f3\u30925\u79d2\u4ee5\u4e0a\u62bc\u3057\u7d9a\u3051\u3066\u304f\u3060\u3055\u3044\u3002",
    L"[-] \ubc84\ud2bc\uc744 5\ucd08 \uc774\uc0c1 \ub204\ub974\uc2ed\uc2dc\uc624.",
    L"Mantenga pulsado el bot\u00f3n [-] m\u00e1s de 5 segundos.",
    L"Houd de knop [-] langer dan 5 seconden ingedrukt.",
    L"\u0423\u0434\u0435\u0440\u0436\u0438\u0432\u0430\u0439\u0442\u0435 \u043a\u043d\u043e\u043f\u043a\u0443 [-] "
    L"\u0431\u043e\u043b\u0435\u0435 5 \u0441\u0435\u043a\u0443\u043d\u0434.",
    L"\u6309\u4f4f[-]\u6309\u94ae5\u79d2\u4ee5\u4e0a\u3002",
    L"Pid\u00e4 [-]-painiketta painettuna yli 5 sekuntia.",
    L"Podr\u017ete tla\u010d\u00edtko [-] d\u00e9le ne\u017e 5 sekund.",
    L"Przytrzymaj przycisk [-] d\u0142u\u017cej ni\u017c 5 sekund.",
};

// Same form as ProductHoldMinus, but the phone button is named in words rather than by a bracketed
// symbol. There is no specifier, and the five-second duration is again written into each entry.
Wordings ProductHoldPhone = {
    L"Hold down the Phone Button for more than 5 seconds.",
    L"Maintenez le bouton T\u00e9l\u00e9phone enfonc\u00e9 plus de 5 secondes.",
    L"Halten Sie die Telefontaste l\u00e4nger als 5 Sekunden gedr\u00fcckt.",
    L"Tieni premuto il pulsante Telefono per pi\u00f9 di 5 secondi.",
    L"\u96fb\u8a71\u30dc\u30bf\u30f3\u30925\u79d2\u4ee5\u4e0a\u62bc\u3057\u7d9a\u3051\u3066\u304f\u3060\u3055\u3044"
    L"\u3002",
    L"\uc804\ud654 \ubc84\ud2bc\uc744 5\ucd08 \uc774\uc0c1 \ub204\ub974\uc2ed\uc2dc\uc624.",
    L"Mantenga pulsado el bot\u00f3n Tel\u00e9fono m\u00e1s de 5 segundos.",
    L"Houd de telefoonknop langer dan 5 seconden ingedrukt.",
    L"\u0423\u0434\u0435\u0440\u0436\u0438\u0432\u0430\u0439\u0442\u0435 \u043a\u043d\u043e\u043f\u043a\u0443 "
    L"\u0442\u0435\u043b\u0435\u0444\u043e\u043d\u0430 \u0431\u043e\u043b\u0435\u0435 5 "
    L"\u0441\u0435\u043a\u0443\u043d\u0434.",
    L"\u6309\u4f4f\u7535\u8bdd\u6309\u94ae5\u79d2\u4ee5\u4e0a\u3002",
    L"Pid\u00e4 puhelinpainiketta painettuna yli 5 sekuntia.",
    L"Podr\u017ete tla\u010d\u00edtko telefonu d\u00e9le ne\u017e 5 sekund.",
    L"Przytrzymaj przycisk telefonu d\u0142u\u017cej ni\u017c 5 sekund.",
};

// Shortest instruction, with no specifier. ProductOtherProducts carries its own copy of these
// words after its label, and ProductPowerOnAfterSd holds a variant that begins in lower case.
Wordings ProductPowerOn = {
    L"Power it on.",
    L"Allumez-le.",
    L"Einschalten.",
    L"Accendilo.",
    L"\u96fb\u6e90\u3092\u5165\u308c\u3066\u304f\u3060\u3055\u3044\u3002",
    L"\uc804\uc6d0\uc744 \ucf1c\uc2ed\uc2dc\uc624.",
    L"Enci\u00e9ndalo.",
    L"Schakel het in.",
    L"\u0412\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e.",
    L"\u6253\u5f00\u7535\u6e90\u3002",
    L"K\u00e4ynnist\u00e4 laite.",
    L"Zapn\u011bte jej.",
    L"W\u0142\u0105cz go.",
};

// Takes two %s arguments in a fixed order. In the Latin-script entries the first is the size limit
// inside the parenthesis ("up to %s") and the second names the unit whose slot is meant. In two
// entries a specifier is split across adjacent literals ("%" then "s..."), which the compiler
// joins back into %s; an edit that puts anything between them breaks the format.
Wordings ProductSdCard = {
    L"Make sure a microSD card (up to %s) is inserted in the %s's microSD card slot.",
    L"V\u00e9rifiez qu'une carte microSD (jusqu'\u00e0 %s) est ins\u00e9r\u00e9e dans le lecteur microSD du %s.",
    L"Stellen Sie sicher, dass eine microSD-Karte (bis %s) im microSD-Steckplatz des %s steckt.",
    L"Assicurati che una scheda microSD (fino a %s) sia inserita nello slot microSD del %s.",
    L"microSD\u30ab\u30fc\u30c9\uff08%s\u307e\u3067\uff09\u304c%"
    L"s\u306emicroSD\u30ab\u30fc\u30c9\u30b9\u30ed\u30c3\u30c8\u306b\u633f\u5165\u3055\u308c\u3066\u3044\u308b\u3053"
    L"\u3068\u3092\u78ba\u8a8d\u3057\u3066\u304f\u3060\u3055\u3044\u3002",
    L"microSD \uce74\ub4dc(\ucd5c\ub300 %s)\uac00 %s\uc758 microSD \uce74\ub4dc \uc2ac\ub86f\uc5d0 "
    L"\uc0bd\uc785\ub418\uc5b4 \uc788\ub294\uc9c0 \ud655\uc778\ud558\uc2ed\uc2dc\uc624.",
    L"Aseg\u00farese de que hay una tarjeta microSD (hasta %s) en la ranura microSD del %s.",
    L"Zorg dat er een microSD-kaart (tot %s) in de microSD-sleuf van de %s zit.",
    L"\u0423\u0431\u0435\u0434\u0438\u0442\u0435\u0441\u044c, \u0447\u0442\u043e \u043a\u0430\u0440\u0442\u0430 "
    L"microSD (\u0434\u043e %s) \u0432\u0441\u0442\u0430\u0432\u043b\u0435\u043d\u0430 \u0432 \u0441\u043b\u043e\u0442 "
    L"microSD \u0443\u0441\u0442\u0440\u043e\u0439\u0441\u0442\u0432\u0430 %s.",
    L"\u786e\u4fdd\u5df2\u63d2\u5165microSD\u5361\uff08\u6700\u5927%s\uff09\u5230%"
    L"s\u7684microSD\u5361\u69fd\u4e2d\u3002",
    L"Varmista, ett\u00e4 microSD-kortti (enint\u00e4\u00e4n %s) on laitteen %s microSD-korttipaikassa.",
    L"Ujist\u011bte se, \u017ee je vlo\u017eena karta microSD (a\u017e %s) ve slotu microSD za\u0159\u00edzen\u00ed "
    L"%s.",
    L"Upewnij si\u0119, \u017ce karta microSD (do %s) jest w\u0142o\u017cona do gniazda microSD urz\u0105dzenia %s.",
};

// Catch-all line for products not listed elsewhere. It puts a label and the power-on instruction
// in one string, with no specifier, and holds its own copy of the ProductPowerOn wording.
Wordings ProductOtherProducts = {
    L"Other Nuvalo Products not listed: Power it on.",
    L"Autres produits Nuvalo non list\u00e9s\u00a0: allumez-le.",
    L"Andere, nicht aufgef\u00fchrte Nuvalo-Produkte: Einschalten.",
    L"Altri prodotti Nuvalo non elencati: accendilo.",
    L"\u8a18\u8f09\u306e\u306a\u3044\u305d\u306e\u4ed6\u306eNuvalo\u88fd\u54c1\uff1a\u96fb\u6e90\u3092\u5165\u308c"
    L"\u3066\u304f\u3060\u3055\u3044\u3002",
    L"\ubaa9\ub85d\uc5d0 \uc5c6\ub294 \uae30\ud0c0 Nuvalo \uc81c\ud488: \uc804\uc6d0\uc744 \ucf1c\uc2ed\uc2dc\uc624.",
    L"Otros productos Nuvalo no listados: enci\u00e9ndalo.",
    L"Andere, niet vermelde Nuvalo-producten: schakel het in.",
    L"\u0414\u0440\u0443\u0433\u0438\u0435 \u0438\u0437\u0434\u0435\u043b\u0438\u044f Nuvalo, \u043d\u0435 "
    L"\u0443\u043a\u0430\u0437\u0430\u043d\u043d\u044b\u0435 \u0432 \u0441\u043f\u0438\u0441\u043a\u0435: "
    L"\u0432\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e.",
    L"\u672a\u5217\u51fa\u7684\u5176\u4ed6Nuvalo\u4ea7\u54c1\uff1a\u6253\u5f00\u7535\u6e90\u3002",
    L"Muut luettelossa mainitsemattomat Nuvalo-tuotteet: K\u00e4ynnist\u00e4 laite.",
    L"Ostatn\u00ed neuveden\u00e9 v\u00fdrobky Nuvalo: Zapn\u011bte jej.",
    L"Inne produkty Nuvalo spoza listy: W\u0142\u0105cz go.",
};

// A warning rather than a step: it has no number and no specifier. The tool's name stays in Latin
// script in every entry, including the entries written in other scripts.
Wordings ProductCamera = {
    L"Camera Products: Please do not use the Nuvalo Device manager to update the camera firmware.",
    L"Produits cam\u00e9ra\u00a0: n'utilisez pas le Nuvalo Device Manager pour mettre \u00e0 jour le micrologiciel de la "
    L"cam\u00e9ra.",
    L"Kameraprodukte: Verwenden Sie den Nuvalo Device Manager nicht zur Aktualisierung der Kamera-Firmware.",
    L"Prodotti fotocamera: non usare Nuvalo Device Manager per aggiornare il firmware della fotocamera.",
    L"\u30ab\u30e1\u30e9\u88fd\u54c1\uff1a\u30ab\u30e1\u30e9\u306e\u30d5\u30a1\u30fc\u30e0\u30a6\u30a7\u30a2\u306e"
    L"\u66f4\u65b0\u306bNuvalo Device Manager\u3092\u4f7f\u7528\u3057\u306a\u3044\u3067\u304f\u3060\u3055\u3044\u3002",
    L"\uce74\uba54\ub77c \uc81c\ud488: \uce74\uba54\ub77c \ud38c\uc6e8\uc5b4 \uc5c5\ub370\uc774\ud2b8\uc5d0 Nuvalo "
    L"Device Manager\ub97c \uc0ac\uc6a9\ud558\uc9c0 \ub9c8\uc2ed\uc2dc\uc624.",
    L"Productos de c\u00e1mara: no use Nuvalo Device Manager para actualizar el firmware de la c\u00e1mara.",
    L"Cameraproducten: gebruik Nuvalo Device Manager niet om de camerafirmware bij te werken.",
    L"\u041a\u0430\u043c\u0435\u0440\u044b: \u043d\u0435 "
    L"\u0438\u0441\u043f\u043e\u043b\u044c\u0437\u0443\u0439\u0442\u0435 Nuvalo Device Manager \u0434\u043b\u044f "
    L"\u043e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u044f \u043f\u0440\u043e\u0448\u0438\u0432\u043a\u0438 "
    L"\u043a\u0430\u043c\u0435\u0440\u044b.",
    L"\u76f8\u673a\u4ea7\u54c1\uff1a\u8bf7\u52ff\u4f7f\u7528Nuvalo Device "
    L"Manager\u66f4\u65b0\u76f8\u673a\u56fa\u4ef6\u3002",
    L"Kameratuotteet: \u00c4l\u00e4 p\u00e4ivit\u00e4 kameran laiteohjelmistoa Nuvalo Device Managerilla.",
    L"Kamerov\u00e9 v\u00fdrobky: K aktualizaci firmwaru kamery nepou\u017e\u00edvejte Nuvalo Device Manager.",
    L"Produkty z kamer\u0105: Nie u\u017cywaj Nuvalo Device Manager do aktualizacji oprogramowania kamery.",
};

// One %s per entry. In one entry the specifier is split across two literals, as in ProductSdCard,
// and must stay adjacent to work. ProductStrale carries a similar sentence, but with the product
// named in the text itself.
Wordings ProductGuide = {
    L"To update %s, please follow the Firmware Upgrade Guide here.",
    L"Pour mettre \u00e0 jour le %s, suivez le guide de mise \u00e0 niveau du micrologiciel ici.",
    L"Um %s zu aktualisieren, folgen Sie der Firmware-Upgrade-Anleitung hier.",
    L"Per aggiornare %s, segui la guida all'aggiornamento del firmware qui.",
    L"%s\u3092\u66f4\u65b0\u3059\u308b\u306b\u306f\u3001\u3053\u3061\u3089\u306e\u30d5\u30a1\u30fc\u30e0\u30a6\u30a7"
    L"\u30a2\u30a2\u30c3\u30d7\u30b0\u30ec\u30fc\u30c9\u30ac\u30a4\u30c9\u306b\u5f93\u3063\u3066\u304f\u3060\u3055"
    L"\u3044\u3002",
    L"%s\uc744(\ub97c) \uc5c5\ub370\uc774\ud2b8\ud558\ub824\uba74 \uc5ec\uae30\uc758 \ud38c\uc6e8\uc5b4 "
    L"\uc5c5\uadf8\ub808\uc774\ub4dc \uac00\uc774\ub4dc\ub97c \ub530\ub974\uc2ed\uc2dc\uc624.",
    L"Para actualizar %s, siga la gu\u00eda de actualizaci\u00f3n del firmware aqu\u00ed.",
    L"Volg hier de firmware-upgradegids om %s bij te werken.",
    L"\u0427\u0442\u043e\u0431\u044b \u043e\u0431\u043d\u043e\u0432\u0438\u0442\u044c %s, "
    L"\u0441\u043b\u0435\u0434\u0443\u0439\u0442\u0435 "
    L"\u0440\u0443\u043a\u043e\u0432\u043e\u0434\u0441\u0442\u0432\u0443 \u043f\u043e "
    L"\u043e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u044e \u043f\u0440\u043e\u0448\u0438\u0432\u043a\u0438 "
    L"\u0437\u0434\u0435\u0441\u044c.",
    L"\u8981\u66f4\u65b0%"
    L"s\uff0c\u8bf7\u6309\u7167\u6b64\u5904\u7684\u56fa\u4ef6\u5347\u7ea7\u6307\u5357\u64cd\u4f5c\u3002",
    L"P\u00e4ivit\u00e4 %s noudattamalla t\u00e4m\u00e4n laiteohjelmiston p\u00e4ivitysoppaan ohjeita.",
    L"Chcete-li aktualizovat %s, postupujte podle pr\u016fvodce aktualizac\u00ed firmwaru zde.",
    L"Aby zaktualizowa\u0107 %s, post\u0119puj zgodnie z przewodnikiem aktualizacji oprogramowania tutaj.",
};

// Names one product in the text itself instead of through %s, so it takes no argument. The product
// name stays untranslated in every entry, and the Latin-script entries end without a full stop,
// unlike ProductGuide.
Wordings ProductStrale = {
    L"Orbis Strale: Please do not use the Nuvalo Device Manager to update the Orbis Strale. To update the Orbis "
    L"Strale, please follow the Firmware Upgrade Guide here",
    L"Orbis Strale\u00a0: n'utilisez pas le Nuvalo Device Manager pour mettre \u00e0 jour l'Orbis Strale. Suivez le guide "
    L"de mise \u00e0 niveau du micrologiciel ici",
    L"Orbis Strale: Verwenden Sie den Nuvalo Device Manager nicht f\u00fcr die Orbis Strale. Folgen Sie der "
    L"Firmware-Upgrade-Anleitung hier",
    L"Orbis Strale: non usare Nuvalo Device Manager per aggiornare Orbis Strale. Segui la guida all'aggiornamento del "
    L"firmware qui",
    L"Orbis Strale\uff1aOrbis Strale\u306e\u66f4\u65b0\u306bNuvalo Device "
    L"Manager\u3092\u4f7f\u7528\u3057\u306a\u3044\u3067\u304f\u3060\u3055\u3044\u3002\u3053\u3061\u3089\u306e\u30d5"
    L"\u30a1\u30fc\u30e0\u30a6\u30a7\u30a2\u30a2\u30c3\u30d7\u30b0\u30ec\u30fc\u30c9\u30ac\u30a4\u30c9\u306b\u5f93"
    L"\u3063\u3066\u304f\u3060\u3055\u3044",
    L"Orbis Strale: Orbis Strale \uc5c5\ub370\uc774\ud2b8\uc5d0 Nuvalo Device Manager\ub97c \uc0ac\uc6a9\ud558\uc9c0 "
    L"\ub9c8\uc2ed\uc2dc\uc624. \uc5ec\uae30\uc758 \ud38c\uc6e8\uc5b4 \uc5c5\uadf8\ub808\uc774\ub4dc "
    L"\uac00\uc774\ub4dc\ub97c \ub530\ub974\uc2ed\uc2dc\uc624",
    L"Orbis Strale: no use Nuvalo Device Manager para actualizar Orbis Strale. Siga la gu\u00eda de actualizaci\u00f3n "
    L"del firmware aqu\u00ed",
    L"Orbis Strale: gebruik Nuvalo Device Manager niet voor de Orbis Strale. Volg hier de firmware-upgradegids",
    L"Orbis Strale: \u043d\u0435 \u0438\u0441\u043f\u043e\u043b\u044c\u0437\u0443\u0439\u0442\u0435 Nuvalo Device "
    L"Manager \u0434\u043b\u044f \u043e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u044f Orbis Strale. "
    L"\u0421\u043b\u0435\u0434\u0443\u0439\u0442\u0435 "
    L"\u0440\u0443\u043a\u043e\u0432\u043e\u0434\u0441\u0442\u0432\u0443 \u043f\u043e "
    L"\u043e\u0431\u043d\u043e\u0432\u043b\u0435\u043d\u0438\u044e \u043f\u0440\u043e\u0448\u0438\u0432\u043a\u0438 "
    L"\u0437\u0434\u0435\u0441\u044c",
    L"Orbis Strale\uff1a\u8bf7\u52ff\u4f7f\u7528Nuvalo Device Manager\u66f4\u65b0Orbis "
    L"Strale\u3002\u8bf7\u6309\u7167\u6b64\u5904\u7684\u56fa\u4ef6\u5347\u7ea7\u6307\u5357\u64cd\u4f5c",
    L"Orbis Strale: \u00c4l\u00e4 p\u00e4ivit\u00e4 Orbis Stralea Nuvalo Device Managerilla. Noudata t\u00e4m\u00e4n "
    L"laiteohjelmiston p\u00e4ivitysoppaan ohjeita",
    L"Orbis Strale: K aktualizaci Orbis Strale nepou\u017e\u00edvejte Nuvalo Device Manager. Postupujte podle "
    L"pr\u016fvodce aktualizac\u00ed firmwaru zde",
    L"Orbis Strale: Nie u\u017cywaj Nuvalo Device Manager do aktualizacji Orbis Strale. Post\u0119puj zgodnie z "
    L"przewodnikiem aktualizacji oprogramowania tutaj",
};

// Same sentence as ConnectLine1 without its trailing blank line. The two are separate copies, so a
// wording change must be made in both, and the step number "1." is again part of each entry.
Wordings ProductStep1 = {
    L"1. Power off your product and connect it to your PC using the supplied USB cable.",
    L"1. \u00c9teignez votre produit et connectez-le \u00e0 votre PC avec le c\u00e2ble USB fourni.",
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.",
    L"1. Spegni il prodotto e collegalo al PC con il cavo USB in dotazione.",
    L"1. "
    L"\u88fd\u54c1\u306e\u96fb\u6e90\u3092\u5207\u308a\u3001\u4ed8\u5c5e\u306eUSB\u30b1\u30fc\u30d6\u30eb\u3067PC\u306b"
    L"\u63a5\u7d9a\u3057\u3066\u304f\u3060\u3055\u3044\u3002",
    L"1. \uc81c\ud488\uc758 \uc804\uc6d0\uc744 \ub044\uace0 \uc81c\uacf5\ub41c USB \ucf00\uc774\ube14\ub85c PC\uc5d0 "
    L"\uc5f0\uacb0\ud558\uc2ed\uc2dc\uc624.",
    L"1. Apague el producto y con\u00e9ctelo al PC con el cable USB suministrado.",
    L"1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.",
    L"1. \u0412\u044b\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0438\u0437\u0434\u0435\u043b\u0438\u0435 \u0438 "
    L"\u043f\u043e\u0434\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e \u043a "
    L"\u043a\u043e\u043c\u043f\u044c\u044e\u0442\u0435\u0440\u0443 "
    L"\u043f\u0440\u0438\u043b\u0430\u0433\u0430\u0435\u043c\u044b\u043c "
    L"USB-\u043a\u0430\u0431\u0435\u043b\u0435\u043c.",
    L"1. "
    L"\u5173\u95ed\u4ea7\u54c1\u7535\u6e90\uff0c\u5e76\u4f7f\u7528\u968f\u9644\u7684USB\u7ebf\u5c06\u5176\u8fde\u63a5"
    L"\u5230\u7535\u8111\u3002",
    L"1. Sammuta tuote ja liit\u00e4 se tietokoneeseen mukana tulleella USB-kaapelilla.",
    L"1. Vypn\u011bte v\u00fdrobek a p\u0159ipojte jej k po\u010d\u00edta\u010di p\u0159ilo\u017een\u00fdm kabelem "
    L"USB.",
    L"1. Wy\u0142\u0105cz produkt i pod\u0142\u0105cz go do komputera do\u0142\u0105czonym kablem USB.",
};

// Begins in lower case and has no step number, so it reads as the end of a sentence rather than a
// line of its own. Every entry closes with its own punctuation and holds no specifier.
Wordings ProductPowerOnAfterSd = {
    L"then power it on.",
    L"puis allumez-le.",
    L"und schalten Sie es dann ein.",
    L"quindi accendilo.",
    L"\u305d\u306e\u5f8c\u3001\u96fb\u6e90\u3092\u5165\u308c\u3066\u304f\u3060\u3055\u3044\u3002",
    L"\uadf8\ub7f0 \ub2e4\uc74c \uc804\uc6d0\uc744 \ucf1c\uc2ed\uc2dc\uc624.",
    L"y enci\u00e9ndalo.",
    L"en schakel het dan in.",
    L"\u0437\u0430\u0442\u0435\u043c \u0432\u043a\u043b\u044e\u0447\u0438\u0442\u0435 \u0435\u0433\u043e.",
    L"\u7136\u540e\u6253\u5f00\u7535\u6e90\u3002",
    L"ja k\u00e4ynnist\u00e4 se.",
    L"a pak jej zapn\u011bte.",
    L"a nast\u0119pnie w\u0142\u0105cz go.",
};

} // namespace recognition_instructions
