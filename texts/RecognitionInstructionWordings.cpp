// The wordings of the recognition page's instructions, language by language.
// A no-break space is written \u00a0, as an editor shows it as a plain space.
#include "texts/RecognitionInstructionWordings.h"

namespace recognition_instructions {

// Step 1 of the connection instructions, one element per language from English to Polish. The
// trailing \n\n is part of the text, so appending the next line leaves a blank line between steps.
// ProductStep1 holds the same sentences without that ending.
Wordings ConnectLine1 = {
    L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n", // English
    L"1. Éteignez votre produit et connectez-le à votre PC avec le câble USB fourni.\n\n", // French
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.\n\n", // German
    L"1. Spegni il prodotto e collegalo al PC con il cavo USB in dotazione.\n\n", // Italian
    L"1. 製品の電源を切り、付属のUSBケーブルでPCに接続してください。\n\n", // Japanese
    L"1. 제품의 전원을 끄고 제공된 USB 케이블로 PC에 연결하십시오.\n\n", // Korean
    L"1. Apague el producto y conéctelo al PC con el cable USB suministrado.\n\n", // Spanish
    L"1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.\n\n", // Dutch
    L"1. Выключите изделие и подключите его к компьютеру прилагаемым USB-кабелем.\n\n", // Russian
    L"1. 关闭产品电源，并使用随附的USB线将其连接到电脑。\n\n", // Chinese
    L"1. Sammuta tuote ja liitä se tietokoneeseen mukana tulleella USB-kaapelilla.\n\n", // Finnish
    L"1. Vypněte výrobek a připojte jej k počítači přiloženým kabelem USB.\n\n", // Czech
    L"1. Wyłącz produkt i podłącz go do komputera dołączonym kablem USB.\n\n", // Polish
};

// Each element is two adjacent literals with no comma between them, and the compiler joins them
// into one string. A comma after the first line would make each half a separate element and
// misalign every language after it. The first half ends in \n so the dash entry starts on its own
// line, and the second half ends in \n\n like ConnectLine1.
Wordings ConnectLine2 = {
    L"2. Follow the instruction below that matches with your Velacor product.\n" // English
    L" - V42, E86, E42: Leave it powered off.\n\n", // English
    L"2. Suivez l'instruction ci-dessous correspondant à votre produit Velacor.\n" // French
    L" - V42, E86, E42\u00a0: laissez-le éteint.\n\n", // French
    L"2. Befolgen Sie die Anweisung unten, die zu Ihrem Velacor-Produkt passt.\n" // German
    L" - V42, E86, E42: Ausgeschaltet lassen.\n\n", // German
    L"2. Segui l'istruzione qui sotto relativa al tuo prodotto Velacor.\n" // Italian
    L" - V42, E86, E42: lascialo spento.\n\n", // Italian
    L"2. お使いのVelacor製品に合った以下の手順に従ってください。\n" // Japanese
    L" - V42、E86、E42：電源を切ったままにしてください。\n\n", // Japanese
    L"2. 사용 중인 Velacor 제품에 맞는 아래 안내를 따르십시오.\n" // Korean
    L" - V42, E86, E42: 전원을 끈 상태로 두십시오.\n\n", // Korean
    L"2. Siga la instrucción de abajo que corresponda a su producto Velacor.\n" // Spanish
    L" - V42, E86, E42: déjelo apagado.\n\n", // Spanish
    L"2. Volg de instructie hieronder die bij uw Velacor-product hoort.\n" // Dutch
    L" - V42, E86, E42: laat het uitgeschakeld.\n\n", // Dutch
    L"2. Следуйте инструкции ниже для вашего изделия Velacor.\n" // Russian
    L" - V42, E86, E42: оставьте выключенным.\n\n", // Russian
    L"2. 请按照下方与您的Velacor产品对应的说明操作。\n" // Chinese
    L" - V42、E86、E42：保持关机状态。\n\n", // Chinese
    L"2. Noudata alla olevaa Velacor-tuotteesi ohjetta.\n" // Finnish
    L" - V42, E86, E42: Jätä laite sammutetuksi.\n\n", // Finnish
    L"2. Postupujte podle níže uvedeného pokynu pro váš výrobek Velacor.\n" // Czech
    L" - V42, E86, E42: Nechte jej vypnutý.\n\n", // Czech
    L"2. Postępuj zgodnie z poniższą instrukcją dla Twojego produktu Velacor.\n" // Polish
    L" - V42, E86, E42: Pozostaw wyłączony.\n\n", // Polish
};

// Numbered 1 like DisconnectBluetoothLine and ConnectLine1. Because the step numbers are fixed
// inside the text, a sequence built from these lines reads in order only if the entries numbered 2
// and 3 follow it.
Wordings UnplugLine = {
    L"1. Unplug the USB cable from PC.\n\n", // English
    L"1. Débranchez le câble USB du PC.\n\n", // French
    L"1. Ziehen Sie das USB-Kabel vom PC ab.\n\n", // German
    L"1. Scollega il cavo USB dal PC.\n\n", // Italian
    L"1. USBケーブルをPCから抜いてください。\n\n", // Japanese
    L"1. PC에서 USB 케이블을 분리하십시오.\n\n", // Korean
    L"1. Desconecte el cable USB del PC.\n\n", // Spanish
    L"1. Koppel de USB-kabel los van de pc.\n\n", // Dutch
    L"1. Отсоедините USB-кабель от компьютера.\n\n", // Russian
    L"1. 从电脑上拔下USB线。\n\n", // Chinese
    L"1. Irrota USB-kaapeli tietokoneesta.\n\n", // Finnish
    L"1. Odpojte kabel USB od počítače.\n\n", // Czech
    L"1. Odłącz kabel USB od komputera.\n\n", // Polish
};

// Same layout as UnplugLine, with the step number 1 written into the text and \n\n at the end.
// Either of the two therefore fits before the entry numbered 2.
Wordings DisconnectBluetoothLine = {
    L"1. Disconnect all Bluetooth devices from PC.\n\n", // English
    L"1. Déconnectez tous les appareils Bluetooth du PC.\n\n", // French
    L"1. Trennen Sie alle Bluetooth-Geräte vom PC.\n\n", // German
    L"1. Disconnetti tutti i dispositivi Bluetooth dal PC.\n\n", // Italian
    L"1. PCからすべてのBluetoothデバイスを切断してください。\n\n", // Japanese
    L"1. PC에서 모든 Bluetooth 장치의 연결을 해제하십시오.\n\n", // Korean
    L"1. Desconecte todos los dispositivos Bluetooth del PC.\n\n", // Spanish
    L"1. Verbreek de verbinding van alle Bluetooth-apparaten met de pc.\n\n", // Dutch
    L"1. Отключите все Bluetooth-устройства от компьютера.\n\n", // Russian
    L"1. 断开电脑上所有蓝牙设备的连接。\n\n", // Chinese
    L"1. Katkaise kaikkien Bluetooth-laitteiden yhteys tietokoneeseen.\n\n", // Finnish
    L"1. Odpojte od počítače všechna zařízení Bluetooth.\n\n", // Czech
    L"1. Rozłącz wszystkie urządzenia Bluetooth od komputera.\n\n", // Polish
};

// Takes one string through %s, and every language keeps exactly one, so a single argument formats
// all thirteen. Each element is two joined literals. The first ends with a space and \n to break
// the line by hand, and the second opens with four spaces to indent the wrapped part.
Wordings PowerOffConnectLine = {
    L"2. Power off your %s product and connect it with PC \n" // English
    L"    by the USB cable.\n\n", // English
    L"2. Éteignez votre produit %s et connectez-le au PC \n" // French
    L"    avec le câble USB.\n\n", // French
    L"2. Schalten Sie Ihr %s-Produkt aus und verbinden Sie es \n" // German
    L"    per USB-Kabel mit dem PC.\n\n", // German
    L"2. Spegni il prodotto %s e collegalo al PC \n" // Italian
    L"    con il cavo USB.\n\n", // Italian
    L"2. %s製品の電源を切り、USBケーブルで \n" // Japanese
    L"    PCに接続してください。\n\n", // Japanese
    L"2. %s 제품의 전원을 끄고 USB 케이블로 \n" // Korean
    L"    PC에 연결하십시오.\n\n", // Korean
    L"2. Apague el producto %s y conéctelo al PC \n" // Spanish
    L"    con el cable USB.\n\n", // Spanish
    L"2. Schakel uw %s-product uit en sluit het \n" // Dutch
    L"    met de USB-kabel aan op de pc.\n\n", // Dutch
    L"2. Выключите изделие %s и подключите его к компьютеру \n" // Russian
    L"    USB-кабелем.\n\n", // Russian
    L"2. 关闭%s产品电源，并用USB线 \n" // Chinese
    L"    将其连接到电脑。\n\n", // Chinese
    L"2. Sammuta %s-tuote ja liitä se tietokoneeseen \n" // Finnish
    L"    USB-kaapelilla.\n\n", // Finnish
    L"2. Vypněte výrobek %s a připojte jej k počítači \n" // Czech
    L"    kabelem USB.\n\n", // Czech
    L"2. Wyłącz produkt %s i podłącz go do komputera \n" // Polish
    L"    kablem USB.\n\n", // Polish
};

// Step 3, with one %s in every language like PowerOffConnectLine, so both can be formatted with
// the same argument. It ends in three \n rather than two, leaving a wider gap after it than
// between the earlier steps.
Wordings PowerOnLine = {
    L"3. Power on your %s product.\n\n\n", // English
    L"3. Allumez votre produit %s.\n\n\n", // French
    L"3. Schalten Sie Ihr %s-Produkt ein.\n\n\n", // German
    L"3. Accendi il prodotto %s.\n\n\n", // Italian
    L"3. %s製品の電源を入れてください。\n\n\n", // Japanese
    L"3. %s 제품의 전원을 켜십시오.\n\n\n", // Korean
    L"3. Encienda el producto %s.\n\n\n", // Spanish
    L"3. Schakel uw %s-product in.\n\n\n", // Dutch
    L"3. Включите изделие %s.\n\n\n", // Russian
    L"3. 打开%s产品的电源。\n\n\n", // Chinese
    L"3. Käynnistä %s-tuote.\n\n\n", // Finnish
    L"3. Zapněte výrobek %s.\n\n\n", // Czech
    L"3. Włącz produkt %s.\n\n\n", // Polish
};

// Takes an int, then a string. %d is the step number, so this line can follow any count of fixed
// steps, and %s goes inside the brackets before " >". Every language keeps %d before %s. These
// formats have no positional markers, so a translation that swapped them would hand each argument
// to the wrong specifier. It is the only entry in this file ending in \r\n.
Wordings PressNext = {
    L"%d. Press the [%s >] button.\r\n", // English
    L"%d. Appuyez sur le bouton [%s >].\r\n", // French
    L"%d. Klicken Sie auf die Schaltfläche [%s >].\r\n", // German
    L"%d. Premi il pulsante [%s >].\r\n", // Italian
    L"%d. [%s >]ボタンを押してください。\r\n", // Japanese
    L"%d. [%s >] 버튼을 누르십시오.\r\n", // Korean
    L"%d. Pulse el botón [%s >].\r\n", // Spanish
    L"%d. Klik op de knop [%s >].\r\n", // Dutch
    L"%d. Нажмите кнопку [%s >].\r\n", // Russian
    L"%d. 按[%s >]按钮。\r\n", // Chinese
    L"%d. Paina [%s >] -painiketta.\r\n", // Finnish
    L"%d. Stiskněte tlačítko [%s >].\r\n", // Czech
    L"%d. Naciśnij przycisk [%s >].\r\n", // Polish
};

Wordings OemText = {
    L"[Nuvalo OEM Products]\n" // English
    L"- 42D for Drav Teshmo: Hold down the [-] Button for more than 5 seconds.\n" // English
    L"- 42D for Venmark Rattlewick: Hold down the [-] Button for more than 5 seconds.\n" // English
    L"- Brannick Tolle TYN-8: Power it on.\n" // English
    L"- 86N for Vorsk-Pembrow: Leave it powered off.\n", // English
    L"[Produits OEM Nuvalo]\n" // French
    L"- 42D pour Drav Teshmo\u00a0: maintenez le bouton [-] enfoncé plus de 5 secondes.\n" // French
    L"- 42D pour Venmark Rattlewick\u00a0: maintenez le bouton [-] enfoncé plus de 5 secondes.\n" // French
    L"- Brannick Tolle TYN-8\u00a0: allumez-le.\n" // French
    L"- 86N pour Vorsk-Pembrow\u00a0: laissez-le éteint.\n", // French
    L"[Nuvalo OEM-Produkte]\n" // German
    L"- 42D für Drav Teshmo: Halten Sie die Taste [-] länger als 5 Sekunden gedrückt.\n" // German
    L"- 42D für Venmark Rattlewick: Halten Sie die Taste [-] länger als 5 Sekunden gedrückt.\n" // German
    L"- Brannick Tolle TYN-8: Einschalten.\n" // German
    L"- 86N für Vorsk-Pembrow: Ausgeschaltet lassen.\n", // German
    L"[Prodotti OEM Nuvalo]\n" // Italian
    L"- 42D per Drav Teshmo: tieni premuto il pulsante [-] per più di 5 secondi.\n" // Italian
    L"- 42D per Venmark Rattlewick: tieni premuto il pulsante [-] per più di 5 secondi.\n" // Italian
    L"- Brannick Tolle TYN-8: accendilo.\n" // Italian
    L"- 86N per Vorsk-Pembrow: lascialo spento.\n", // Italian
    L"[Nuvalo OEM製品]\n" // Japanese
    L"- Drav Teshmo向け42D：[-]ボタンを5秒以上押し続けてください。\n" // Japanese
    L"- Venmark Rattlewick向け42D：[-]ボタンを5秒以上押し続けてください。\n" // Japanese
    L"- Brannick Tolle TYN-8：電源を入れてください。\n" // Japanese
    L"- Vorsk-Pembrow向け86N：電源を切ったままにしてください。\n", // Japanese
    L"[Nuvalo OEM 제품]\n" // Korean
    L"- Drav Teshmo용 42D: [-] 버튼을 5초 이상 누르십시오.\n" // Korean
    L"- Venmark Rattlewick용 42D: [-] 버튼을 5초 이상 누르십시오.\n" // Korean
    L"- Brannick Tolle TYN-8: 전원을 켜십시오.\n" // Korean
    L"- Vorsk-Pembrow용 86N: 전원을 끈 상태로 두십시오.\n", // Korean
    L"[Productos OEM de Nuvalo]\n" // Spanish
    L"- 42D para Drav Teshmo: mantenga pulsado el botón [-] más de 5 segundos.\n" // Spanish
    L"- 42D para Venmark Rattlewick: mantenga pulsado el botón [-] más de 5 segundos.\n" // Spanish
    L"- Brannick Tolle TYN-8: enciéndalo.\n" // Spanish
    L"- 86N para Vorsk-Pembrow: déjelo apagado.\n", // Spanish
    L"[Nuvalo OEM-producten]\n" // Dutch
    L"- 42D voor Drav Teshmo: houd de knop [-] langer dan 5 seconden ingedrukt.\n" // Dutch
    L"- 42D voor Venmark Rattlewick: houd de knop [-] langer dan 5 seconden ingedrukt.\n" // Dutch
    L"- Brannick Tolle TYN-8: schakel het in.\n" // Dutch
    L"- 86N voor Vorsk-Pembrow: laat het uitgeschakeld.\n", // Dutch
    L"[OEM-изделия Nuvalo]\n" // Russian
    L"- 42D для Drav Teshmo: удерживайте кнопку [-] более 5 секунд.\n" // Russian
    L"- 42D для Venmark Rattlewick: удерживайте кнопку [-] более 5 секунд.\n" // Russian
    L"- Brannick Tolle TYN-8: включите его.\n" // Russian
    L"- 86N для Vorsk-Pembrow: оставьте выключенным.\n", // Russian
    L"[Nuvalo OEM产品]\n" // Chinese
    L"- Drav Teshmo的42D：按住[-]按钮5秒以上。\n" // Chinese
    L"- Venmark Rattlewick的42D：按住[-]按钮5秒以上。\n" // Chinese
    L"- Brannick Tolle TYN-8：打开电源。\n" // Chinese
    L"- Vorsk-Pembrow的86N：保持关机状态。\n", // Chinese
    nullptr, // Finnish
    nullptr, // Czech
    nullptr, // Polish
};

// The same sentence as the first line of ConnectLine2, but for the other product line. It has no
// newline at the end and no dash entries below it; the per-product instructions sit in the
// separate Product wordings that follow.
Wordings ProductStep2 = {
    L"2. Follow the instruction below that matches with your Nuvalo product.", // English
    L"2. Suivez l'instruction ci-dessous correspondant à votre produit Nuvalo.", // French
    L"2. Befolgen Sie die Anweisung unten, die zu Ihrem Nuvalo-Produkt passt.", // German
    L"2. Segui l'istruzione qui sotto relativa al tuo prodotto Nuvalo.", // Italian
    L"2. お使いのNuvalo製品に合った以下の手順に従ってください。", // Japanese
    L"2. 사용 중인 Nuvalo 제품에 맞는 아래 안내를 따르십시오.", // Korean
    L"2. Siga la instrucción de abajo que corresponda a su producto Nuvalo.", // Spanish
    L"2. Volg de instructie hieronder die bij uw Nuvalo-product hoort.", // Dutch
    L"2. Следуйте инструкции ниже для вашего изделия Nuvalo.", // Russian
    L"2. 请按照下方与您的Nuvalo产品对应的说明操作。", // Chinese
    L"2. Noudata alla olevaa Nuvalo-tuotteesi ohjetta.", // Finnish
    L"2. Postupujte podle níže uvedeného pokynu pro váš výrobek Nuvalo.", // Czech
    L"2. Postępuj zgodnie z poniższą instrukcją dla Twojego produktu Nuvalo.", // Polish
};

// A bare instruction with no step number and no newline, starting with a capital so it stands as a
// sentence of its own. The same words appear lowercased after the colon in ConnectLine2 and
// OemText. Those combined strings hold their own copies, so editing this one does not change them.
Wordings ProductLeaveOff = {
    L"Leave it powered off.", // English
    L"Laissez-le éteint.", // French
    L"Ausgeschaltet lassen.", // German
    L"Lascialo spento.", // Italian
    L"電源を切ったままにしてください。", // Japanese
    L"전원을 끈 상태로 두십시오.", // Korean
    L"Déjelo apagado.", // Spanish
    L"Laat het uitgeschakeld.", // Dutch
    L"Оставьте выключенным.", // Russian
    L"保持关机状态。", // Chinese
    L"Jätä laite sammutetuksi.", // Finnish
    L"Nechte jej vypnutý.", // Czech
    L"Pozostaw wyłączony.", // Polish
};

// A fragment of the same kind. Unlike OemText, its Finnish, Czech and Polish entries are filled,
// so an instruction built from these fragments has text in every language.
Wordings ProductHoldMinus = {
    L"Hold down the [-] Button for more than 5 seconds.", // English
    L"Maintenez le bouton [-] enfoncé plus de 5 secondes.", // French
    L"Halten Sie die Taste [-] länger als 5 Sekunden gedrückt.", // German
    L"Tieni premuto il pulsante [-] per più di 5 secondi.", // Italian
    L"[-]ボタンを5秒以上押し続けてください。", // Japanese
    L"[-] 버튼을 5초 이상 누르십시오.", // Korean
    L"Mantenga pulsado el botón [-] más de 5 segundos.", // Spanish
    L"Houd de knop [-] langer dan 5 seconden ingedrukt.", // Dutch
    L"Удерживайте кнопку [-] более 5 секунд.", // Russian
    L"按住[-]按钮5秒以上。", // Chinese
    L"Pidä [-]-painiketta painettuna yli 5 sekuntia.", // Finnish
    L"Podržte tlačítko [-] déle než 5 sekund.", // Czech
    L"Przytrzymaj przycisk [-] dłużej niż 5 sekund.", // Polish
};

// The phone-button variant of ProductHoldMinus, with the same five-second wording in each
// language. It has no counterpart among the dash entries of OemText.
Wordings ProductHoldPhone = {
    L"Hold down the Phone Button for more than 5 seconds.", // English
    L"Maintenez le bouton Téléphone enfoncé plus de 5 secondes.", // French
    L"Halten Sie die Telefontaste länger als 5 Sekunden gedrückt.", // German
    L"Tieni premuto il pulsante Telefono per più di 5 secondi.", // Italian
    L"電話ボタンを5秒以上押し続けてください。", // Japanese
    L"전화 버튼을 5초 이상 누르십시오.", // Korean
    L"Mantenga pulsado el botón Teléfono más de 5 segundos.", // Spanish
    L"Houd de telefoonknop langer dan 5 seconden ingedrukt.", // Dutch
    L"Удерживайте кнопку телефона более 5 секунд.", // Russian
    L"按住电话按钮5秒以上。", // Chinese
    L"Pidä puhelinpainiketta painettuna yli 5 sekuntia.", // Finnish
    L"Podržte tlačítko telefonu déle než 5 sekund.", // Czech
    L"Przytrzymaj przycisk telefonu dłużej niż 5 sekund.", // Polish
};

// Reads as a sentence of its own, whereas ProductPowerOnAfterSd carries the same instruction in a
// form that only reads as the end of another sentence.
Wordings ProductPowerOn = {
    L"Power it on.", // English
    L"Allumez-le.", // French
    L"Einschalten.", // German
    L"Accendilo.", // Italian
    L"電源を入れてください。", // Japanese
    L"전원을 켜십시오.", // Korean
    L"Enciéndalo.", // Spanish
    L"Schakel het in.", // Dutch
    L"Включите его.", // Russian
    L"打开电源。", // Chinese
    L"Käynnistä laite.", // Finnish
    L"Zapněte jej.", // Czech
    L"Włącz go.", // Polish
};

// Takes two strings. The first %s sits inside the parentheses, and the second names the device
// whose slot is meant. Every language keeps the bracketed %s first, including Japanese, Korean and
// Chinese, whose word order differs, so one argument order fits all thirteen.
Wordings ProductSdCard = {
    L"Make sure a microSD card (up to %s) is inserted in the %s's microSD card slot.", // English
    L"Vérifiez qu'une carte microSD (jusqu'à %s) est insérée dans le lecteur microSD du %s.", // French
    L"Stellen Sie sicher, dass eine microSD-Karte (bis %s) im microSD-Steckplatz des %s steckt.", // German
    L"Assicurati che una scheda microSD (fino a %s) sia inserita nello slot microSD del %s.", // Italian
    L"microSDカード（%sまで）が%sのmicroSDカードスロットに挿入されていることを確認してください。", // Japanese
    L"microSD 카드(최대 %s)가 %s의 microSD 카드 슬롯에 삽입되어 있는지 확인하십시오.", // Korean
    L"Asegúrese de que hay una tarjeta microSD (hasta %s) en la ranura microSD del %s.", // Spanish
    L"Zorg dat er een microSD-kaart (tot %s) in de microSD-sleuf van de %s zit.", // Dutch
    L"Убедитесь, что карта microSD (до %s) вставлена в слот microSD устройства %s.", // Russian
    L"确保已插入microSD卡（最大%s）到%s的microSD卡槽中。", // Chinese
    L"Varmista, että microSD-kortti (enintään %s) on laitteen %s microSD-korttipaikassa.", // Finnish
    L"Ujistěte se, že je vložena karta microSD (až %s) ve slotu microSD zařízení %s.", // Czech
    L"Upewnij się, że karta microSD (do %s) jest włożona do gniazda microSD urządzenia %s.", // Polish
};

Wordings ProductOtherProducts = {
    L"Other Nuvalo Products not listed: Power it on.", // English
    L"Autres produits Nuvalo non listés\u00a0: allumez-le.", // French
    L"Andere, nicht aufgeführte Nuvalo-Produkte: Einschalten.", // German
    L"Altri prodotti Nuvalo non elencati: accendilo.", // Italian
    L"記載のないその他のNuvalo製品：電源を入れてください。", // Japanese
    L"목록에 없는 기타 Nuvalo 제품: 전원을 켜십시오.", // Korean
    L"Otros productos Nuvalo no listados: enciéndalo.", // Spanish
    L"Andere, niet vermelde Nuvalo-producten: schakel het in.", // Dutch
    L"Другие изделия Nuvalo, не указанные в списке: включите его.", // Russian
    L"未列出的其他Nuvalo产品：打开电源。", // Chinese
    L"Muut luettelossa mainitsemattomat Nuvalo-tuotteet: Käynnistä laite.", // Finnish
    L"Ostatní neuvedené výrobky Nuvalo: Zapněte jej.", // Czech
    L"Inne produkty Nuvalo spoza listy: Włącz go.", // Polish
};

// Has no format specifiers, so it is shown as written. The program name appears as literal text in
// every language, so renaming it means editing all thirteen entries.
Wordings ProductCamera = {
    L"Camera Products: Please do not use the Nuvalo Device manager to update the camera firmware.", // English
    L"Produits caméra\u00a0: n'utilisez pas le Nuvalo Device Manager pour mettre à jour le micrologiciel de la caméra.", // French
    L"Kameraprodukte: Verwenden Sie den Nuvalo Device Manager nicht zur Aktualisierung der Kamera-Firmware.", // German
    L"Prodotti fotocamera: non usare Nuvalo Device Manager per aggiornare il firmware della fotocamera.", // Italian
    L"カメラ製品：カメラのファームウェアの更新にNuvalo Device Managerを使用しないでください。", // Japanese
    L"카메라 제품: 카메라 펌웨어 업데이트에 Nuvalo Device Manager를 사용하지 마십시오.", // Korean
    L"Productos de cámara: no use Nuvalo Device Manager para actualizar el firmware de la cámara.", // Spanish
    L"Cameraproducten: gebruik Nuvalo Device Manager niet om de camerafirmware bij te werken.", // Dutch
    L"Камеры: не используйте Nuvalo Device Manager для обновления прошивки камеры.", // Russian
    L"相机产品：请勿使用Nuvalo Device Manager更新相机固件。", // Chinese
    L"Kameratuotteet: Älä päivitä kameran laiteohjelmistoa Nuvalo Device Managerilla.", // Finnish
    L"Kamerové výrobky: K aktualizaci firmwaru kamery nepoužívejte Nuvalo Device Manager.", // Czech
    L"Produkty z kamerą: Nie używaj Nuvalo Device Manager do aktualizacji oprogramowania kamery.", // Polish
};

// One %s, placed where each language's grammar needs it: first in Japanese and Korean,
// mid-sentence in Dutch and Finnish. The Korean entry writes the object particle as 을(를) because
// the sound ending the inserted string is not known in advance.
Wordings ProductGuide = {
    L"To update %s, please follow the Firmware Upgrade Guide here.", // English
    L"Pour mettre à jour le %s, suivez le guide de mise à niveau du micrologiciel ici.", // French
    L"Um %s zu aktualisieren, folgen Sie der Firmware-Upgrade-Anleitung hier.", // German
    L"Per aggiornare %s, segui la guida all'aggiornamento del firmware qui.", // Italian
    L"%sを更新するには、こちらのファームウェアアップグレードガイドに従ってください。", // Japanese
    L"%s을(를) 업데이트하려면 여기의 펌웨어 업그레이드 가이드를 따르십시오.", // Korean
    L"Para actualizar %s, siga la guía de actualización del firmware aquí.", // Spanish
    L"Volg hier de firmware-upgradegids om %s bij te werken.", // Dutch
    L"Чтобы обновить %s, следуйте руководству по обновлению прошивки здесь.", // Russian
    L"要更新%s，请按照此处的固件升级指南操作。", // Chinese
    L"Päivitä %s noudattamalla tämän laiteohjelmiston päivitysoppaan ohjeita.", // Finnish
    L"Chcete-li aktualizovat %s, postupujte podle průvodce aktualizací firmwaru zde.", // Czech
    L"Aby zaktualizować %s, postępuj zgodnie z przewodnikiem aktualizacji oprogramowania tutaj.", // Polish
};

// Two joined literals per language except Chinese, which is one. The first piece carries the space
// at each split. In Japanese the break falls inside the program name, just before its last word.
// Unlike the other sentences in this file, none of the thirteen entries ends in a full stop.
Wordings ProductStrale = {
    L"Orbis Strale: Please do not use the Nuvalo Device Manager to update the Orbis Strale. To update the " // English
    L"Orbis Strale, please follow the Firmware Upgrade Guide here", // English
    L"Orbis Strale\u00a0: n'utilisez pas le Nuvalo Device Manager pour mettre à jour l'Orbis Strale. Suivez " // French
    L"le guide de mise à niveau du micrologiciel ici", // French
    L"Orbis Strale: Verwenden Sie den Nuvalo Device Manager nicht für die Orbis Strale. Folgen Sie der " // German
    L"Firmware-Upgrade-Anleitung hier", // German
    L"Orbis Strale: non usare Nuvalo Device Manager per aggiornare Orbis Strale. Segui la guida " // Italian
    L"all'aggiornamento del firmware qui", // Italian
    L"Orbis Strale：Orbis Straleの更新にNuvalo Device " // Japanese
    L"Managerを使用しないでください。こちらのファームウェアアップグレードガイドに従ってください", // Japanese
    L"Orbis Strale: Orbis Strale 업데이트에 Nuvalo Device Manager를 사용하지 마십시오. 여기의 펌웨어 " // Korean
    L"업그레이드 가이드를 따르십시오", // Korean
    L"Orbis Strale: no use Nuvalo Device Manager para actualizar Orbis Strale. Siga la guía de " // Spanish
    L"actualización del firmware aquí", // Spanish
    L"Orbis Strale: gebruik Nuvalo Device Manager niet voor de Orbis Strale. Volg hier de " // Dutch
    L"firmware-upgradegids", // Dutch
    L"Orbis Strale: не используйте Nuvalo Device Manager для обновления Orbis Strale. Следуйте руководству " // Russian
    L"по обновлению прошивки здесь", // Russian
    L"Orbis Strale：请勿使用Nuvalo Device Manager更新Orbis Strale。请按照此处的固件升级指南操作", // Chinese
    L"Orbis Strale: Älä päivitä Orbis Stralea Nuvalo Device Managerilla. Noudata tämän laiteohjelmiston " // Finnish
    L"päivitysoppaan ohjeita", // Finnish
    L"Orbis Strale: K aktualizaci Orbis Strale nepoužívejte Nuvalo Device Manager. Postupujte podle průvodce " // Czech
    L"aktualizací firmwaru zde", // Czech
    L"Orbis Strale: Nie używaj Nuvalo Device Manager do aktualizacji Orbis Strale. Postępuj zgodnie z " // Polish
    L"przewodnikiem aktualizacji oprogramowania tutaj", // Polish
};

// The same sentences as ConnectLine1 without the trailing \n\n, so the spacing after it is left to
// whatever joins it to the next step.
Wordings ProductStep1 = {
    L"1. Power off your product and connect it to your PC using the supplied USB cable.", // English
    L"1. Éteignez votre produit et connectez-le à votre PC avec le câble USB fourni.", // French
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten USB-Kabel mit Ihrem PC.", // German
    L"1. Spegni il prodotto e collegalo al PC con il cavo USB in dotazione.", // Italian
    L"1. 製品の電源を切り、付属のUSBケーブルでPCに接続してください。", // Japanese
    L"1. 제품의 전원을 끄고 제공된 USB 케이블로 PC에 연결하십시오.", // Korean
    L"1. Apague el producto y conéctelo al PC con el cable USB suministrado.", // Spanish
    L"1. Schakel uw product uit en sluit het met de meegeleverde USB-kabel aan op uw pc.", // Dutch
    L"1. Выключите изделие и подключите его к компьютеру прилагаемым USB-кабелем.", // Russian
    L"1. 关闭产品电源，并使用随附的USB线将其连接到电脑。", // Chinese
    L"1. Sammuta tuote ja liitä se tietokoneeseen mukana tulleella USB-kaapelilla.", // Finnish
    L"1. Vypněte výrobek a připojte jej k počítači přiloženým kabelem USB.", // Czech
    L"1. Wyłącz produkt i podłącz go do komputera dołączonym kablem USB.", // Polish
};

// Has no step number, and in the languages with letter case it starts in lower case, so it reads
// as the end of a sentence rather than a sentence on its own. German, Spanish, Dutch, Finnish,
// Czech and Polish open it with a conjunction, so the text before it supplies the subject.
Wordings ProductPowerOnAfterSd = {
    L"then power it on.", // English
    L"puis allumez-le.", // French
    L"und schalten Sie es dann ein.", // German
    L"quindi accendilo.", // Italian
    L"その後、電源を入れてください。", // Japanese
    L"그런 다음 전원을 켜십시오.", // Korean
    L"y enciéndalo.", // Spanish
    L"en schakel het dan in.", // Dutch
    L"затем включите его.", // Russian
    L"然后打开电源。", // Chinese
    L"ja käynnistä se.", // Finnish
    L"a pak jej zapněte.", // Czech
    L"a następnie włącz go.", // Polish
};

} // namespace recognition_instructions
