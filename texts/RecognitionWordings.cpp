// The wordings of the recognition results, language by language.
#include "texts/RecognitionWordings.h"

namespace recognition_texts {

Wordings ActivatedText = {
    L"Device activated", // English
    L"Appareil activé", // French
    L"Gerät aktiviert", // German
    L"Dispositivo attivato", // Italian
    L"デバイスが有効化されました", // Japanese
    L"장치가 활성화되었습니다", // Korean
    L"Dispositivo activado", // Spanish
    L"Apparaat geactiveerd", // Dutch
    L"Устройство активировано", // Russian
    L"设备已激活", // Chinese
    L"Laite aktivoitu", // Finnish
    L"Zařízení aktivováno", // Czech
    L"Urządzenie aktywowane", // Polish
};

Wordings ActivatedMessage = {
    L"Device has successfully been activated upon recognition.\n" // English
    L"Follow the instructions to recognize the device again.\n\n" // English
    L"%s", // English
    L"L'appareil a été activé lors de la reconnaissance.\n" // French
    L"Suivez les instructions pour reconnaître à nouveau l'appareil.\n\n" // French
    L"%s", // French
    L"Das Gerät wurde bei der Erkennung erfolgreich aktiviert.\n" // German
    L"Folgen Sie den Anweisungen, um das Gerät erneut zu erkennen.\n\n" // German
    L"%s", // German
    L"Il dispositivo è stato attivato durante il riconoscimento.\n" // Italian
    L"Segui le istruzioni per riconoscere di nuovo il dispositivo.\n\n" // Italian
    L"%s", // Italian
    L"認識時にデバイスが有効化されました。\n" // Japanese
    L"手順に従ってデバイスをもう一度認識してください。\n\n" // Japanese
    L"%s", // Japanese
    L"인식 중 장치가 활성화되었습니다.\n" // Korean
    L"안내에 따라 장치를 다시 인식하십시오.\n\n" // Korean
    L"%s", // Korean
    L"El dispositivo se ha activado durante el reconocimiento.\n" // Spanish
    L"Siga las instrucciones para reconocer de nuevo el dispositivo.\n\n" // Spanish
    L"%s", // Spanish
    L"Het apparaat is bij de herkenning geactiveerd.\n" // Dutch
    L"Volg de instructies om het apparaat opnieuw te herkennen.\n\n" // Dutch
    L"%s", // Dutch
    L"Устройство успешно активировано при распознавании.\n" // Russian
    L"Следуйте инструкциям, чтобы распознать устройство снова.\n\n" // Russian
    L"%s", // Russian
    L"识别时设备已成功激活。\n" // Chinese
    L"请按照说明重新识别设备。\n\n" // Chinese
    L"%s", // Chinese
    L"Laite aktivoitiin tunnistuksen yhteydessä.\n" // Finnish
    L"Tunnista laite uudelleen ohjeiden mukaan.\n\n" // Finnish
    L"%s", // Finnish
    L"Zařízení bylo při rozpoznání aktivováno.\n" // Czech
    L"Podle pokynů zařízení rozpoznejte znovu.\n\n" // Czech
    L"%s", // Czech
    L"Urządzenie zostało aktywowane podczas rozpoznawania.\n" // Polish
    L"Postępuj zgodnie z instrukcjami, aby ponownie rozpoznać urządzenie.\n\n" // Polish
    L"%s", // Polish
};

Wordings InterfaceCountTitle = {
    L"%s USB interface(s)", // English
    L"interface(s) USB %s", // French
    L"%s USB-Schnittstelle(n)", // German
    L"interfaccia/e USB %s", // Italian
    L"USBインターフェイスが%s", // Japanese
    L"USB 인터페이스 %s", // Korean
    L"%s interfaces USB", // Spanish
    L"%s USB-interface(s)", // Dutch
    L"%s USB-интерфейсов", // Russian
    L"USB接口%s", // Chinese
    L"%s USB-liitäntöjä", // Finnish
    L"%s rozhraní USB", // Czech
    L"%s interfejsów USB", // Polish
};

// "less" / "more" per language, then "obtained" / "found".
Wordings LESS = {
    L"less", // English
    L"moins d'", // French
    L"weniger", // German
    L"meno", // Italian
    L"少ない", // Japanese
    L"부족", // Korean
    L"menos", // Spanish
    L"minder", // Dutch
    L"меньше", // Russian
    L"较少", // Chinese
    L"vähemmän", // Finnish
    L"méně", // Czech
    L"mniej", // Polish
};

Wordings MORE = {
    L"more", // English
    L"plus d'", // French
    L"mehr", // German
    L"più", // Italian
    L"多い", // Japanese
    L"초과", // Korean
    L"más", // Spanish
    L"meer", // Dutch
    L"больше", // Russian
    L"较多", // Chinese
    L"enemmän", // Finnish
    L"více", // Czech
    L"więcej", // Polish
};

Wordings OBTAINED = {
    L"obtained", // English
    L"obtenues", // French
    L"erhalten", // German
    L"ottenute", // Italian
    L"取得されました", // Japanese
    L"감지되었습니다", // Korean
    L"obtenidas", // Spanish
    L"verkregen", // Dutch
    L"получено", // Russian
    L"获取", // Chinese
    L"saatiin", // Finnish
    L"získáno", // Czech
    L"uzyskano", // Polish
};

Wordings FOUND = {
    L"found", // English
    L"trouvées", // French
    L"gefunden", // German
    L"trovate", // Italian
    L"検出されました", // Japanese
    L"발견되었습니다", // Korean
    L"encontradas", // Spanish
    L"gevonden", // Dutch
    L"найдено", // Russian
    L"找到", // Chinese
    L"löydettiin", // Finnish
    L"nalezeno", // Czech
    L"znaleziono", // Polish
};

Wordings OddInterfacesTitle = {
    L"odd USB interface(s)", // English
    L"interface(s) USB incohérente(s)", // French
    L"unstimmige USB-Schnittstelle(n)", // German
    L"interfaccia/e USB incoerente/i", // Italian
    L"USBインターフェイスが不整合", // Japanese
    L"USB 인터페이스 불일치", // Korean
    L"interfaces USB incoherentes", // Spanish
    L"afwijkende USB-interface(s)", // Dutch
    L"несогласованные USB-интерфейсы", // Russian
    L"USB接口异常", // Chinese
    L"ristiriitaiset USB-liitännät", // Finnish
    L"nesouhlasná rozhraní USB", // Czech
    L"niezgodne interfejsy USB", // Polish
};

// Russian and Chinese take "obtained"/"found" first, then "less"/"more".
Wordings InterfaceCountMessage = {
    L"USB interface(s) %s than expected is(are) %s.\n" // English
    L"%s", // English
    L"%s interfaces USB que prévu ont été %s.\n" // French
    L"%s", // French
    L"Es wurden %s USB-Schnittstellen als erwartet %s.\n" // German
    L"%s", // German
    L"Sono state %s interfacce USB del previsto: %s.\n" // Italian
    L"%s", // Italian
    L"USBインターフェイスが予想より%s数で%s。\n" // Japanese
    L"%s", // Japanese
    L"예상보다 %s USB 인터페이스가 %s\n" // Korean
    L"%s", // Korean
    L"Se han %s interfaces USB de las esperadas: %s.\n" // Spanish
    L"%s", // Spanish
    L"Er zijn %s USB-interfaces dan verwacht %s.\n" // Dutch
    L"%s", // Dutch
    L"USB-интерфейсов %s %s, чем ожидалось.\n" // Russian
    L"%s", // Russian
    L"%s的USB接口比预期%s。\n" // Chinese
    L"%s", // Chinese
    L"USB-liitäntöjä on %s kuin odotettiin (%s).\n" // Finnish
    L"%s", // Finnish
    L"Rozhraní USB je %s, než se čekalo (%s).\n" // Czech
    L"%s", // Czech
    L"Interfejsów USB jest %s niż oczekiwano (%s).\n" // Polish
    L"%s", // Polish
};

Wordings UsbProblemMessage = {
    L"There is problem in the USB interface.\n" // English
    L"%s", // English
    L"Un problème est survenu sur l'interface USB.\n" // French
    L"%s", // French
    L"Es gibt ein Problem mit der USB-Schnittstelle.\n" // German
    L"%s", // German
    L"Si è verificato un problema nell'interfaccia USB.\n" // Italian
    L"%s", // Italian
    L"USBインターフェイスに問題があります。\n" // Japanese
    L"%s", // Japanese
    L"USB 인터페이스에 문제가 있습니다.\n" // Korean
    L"%s", // Korean
    L"Hay un problema en la interfaz USB.\n" // Spanish
    L"%s", // Spanish
    L"Er is een probleem met de USB-interface.\n" // Dutch
    L"%s", // Dutch
    L"Проблема с USB-интерфейсом.\n" // Russian
    L"%s", // Russian
    L"USB接口出现问题。\n" // Chinese
    L"%s", // Chinese
    L"USB-liitännässä on ongelma.\n" // Finnish
    L"%s", // Finnish
    L"V rozhraní USB nastal problém.\n" // Czech
    L"%s", // Czech
    L"Wystąpił problem z interfejsem USB.\n" // Polish
    L"%s", // Polish
};

// The Korean wording has no line feed at its end.
Wordings OtherDeviceMessage = {
    L"A device other than the %s is recognized. Select the appropriate device.\n", // English
    L"Un appareil autre que le %s a été reconnu. Sélectionnez l'appareil approprié.\n", // French
    L"Es wurde ein anderes Gerät als %s erkannt. Wählen Sie das passende Gerät.\n", // German
    L"È stato riconosciuto un dispositivo diverso da %s. Seleziona il dispositivo corretto.\n", // Italian
    L"%s以外のデバイスが認識されました。正しいデバイスを選択してください。\n", // Japanese
    L"%s이(가) 아닌 다른 장치가 인식되었습니다. 알맞은 장치를 선택하십시오.", // Korean
    L"Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n", // Spanish
    L"Er is een ander apparaat dan de %s herkend. Selecteer het juiste apparaat.\n", // Dutch
    L"Распознано устройство, отличное от %s. Выберите нужное устройство.\n", // Russian
    L"识别到的设备不是%s。请选择正确的设备。\n", // Chinese
    L"Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n", // Finnish
    L"Bylo rozpoznáno jiné zařízení než %s. Vyberte správné zařízení.\n", // Czech
    L"Rozpoznano urządzenie inne niż %s. Wybierz właściwe urządzenie.\n", // Polish
};

Wordings SupportMailSentence = {
    L"Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right " // English
    L"mouse button and selecting [%s] menu.\n", // English
    L"Envoyez un e-mail au support technique (%s) avec le journal de diagnostic, créé par un clic droit " // French
    L"puis le menu [%s].\n", // French
    L"Senden Sie eine E-Mail an den technischen Support (%s) mit dem Diagnoseprotokoll, das Sie über die " // German
    L"rechte Maustaste und das Menü [%s] erstellen.\n", // German
    L"Invia un'e-mail al supporto tecnico (%s) con il registro diagnostico, creato con il tasto destro del " // Italian
    L"mouse e il menù [%s].\n", // Italian
    L"テクニカルサポート(%s)に、右クリックして[%s]メニューで作成できる診断ログを添付してメールを送信してく" // Japanese
    L"ださい。\n", // Japanese
    L"기술 지원(%s)으로 진단 로그를 첨부하여 이메일을 보내십시오. 진단 로그는 마우스 오른쪽 버튼을 누르고 " // Korean
    L"[%s] 메뉴를 선택하여 만들 수 있습니다.\n", // Korean
    L"Envíe un correo al soporte técnico (%s) con el registro de diagnóstico, que se crea con el botón " // Spanish
    L"derecho del ratón y el menú [%s].\n", // Spanish
    L"Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u maakt met de " // Dutch
    L"rechtermuisknop en het menu [%s].\n", // Dutch
    L"Отправьте письмо в техническую поддержку (%s) с журналом диагностики, создаваемым правой кнопкой " // Russian
    L"мыши и меню [%s].\n", // Russian
    L"请将诊断日志发送至技术支持(%s)。诊断日志可通过右键单击并选择[%s]菜单创建。\n", // Chinese
    L"Lähetä sähköpostia tekniseen tukeen (%s) ja liitä diagnostiikkaloki, jonka voit luoda hiiren " // Finnish
    L"oikealla painikkeella valikosta [%s].\n", // Finnish
    L"Pošlete e-mail technické podpoře (%s) s diagnostickým protokolem, který vytvoříte pravým tlačítkem " // Czech
    L"myši a nabídkou [%s].\n", // Czech
    L"Wyślij e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, który utworzysz prawym " // Polish
    L"przyciskiem myszy i menu [%s].\n", // Polish
};

Wordings FirmwareUpdatedSettingsNotWritten = {
    L"Firmware updated, but the saved settings could not be written back to the device. The settings " // English
    L"archive still holds them.", // English
    L"Micrologiciel mis à jour, mais les réglages enregistrés n'ont pas pu être réécrits dans l'appareil. " // French
    L"L'archive des réglages les conserve.", // French
    L"Firmware aktualisiert, aber die gespeicherten Einstellungen konnten nicht auf das Gerät " // German
    L"zurückgeschrieben werden. Das Einstellungsarchiv enthält sie weiterhin.", // German
    L"Firmware aggiornato, ma non è stato possibile riscrivere le impostazioni salvate nel dispositivo. " // Italian
    L"L'archivio delle impostazioni le conserva.", // Italian
    L"ファームウェアは更新されましたが、保存された設定をデバイスに書き戻せませんでした。" // Japanese
    L"設定は設定アーカイブに残っています。", // Japanese
    L"펌웨어가 업데이트되었지만 저장된 설정을 장치에 다시 쓸 수 없었습니다. 설정 보관 파일에는 남아 " // Korean
    L"있습니다.", // Korean
    L"Firmware actualizado, pero no se pudieron volver a escribir los ajustes guardados en el dispositivo. " // Spanish
    L"El archivo de ajustes los conserva.", // Spanish
    L"Firmware bijgewerkt, maar de opgeslagen instellingen konden niet naar het apparaat worden " // Dutch
    L"teruggeschreven. Het instellingenarchief bevat ze nog.", // Dutch
    L"Прошивка обновлена, но сохранённые настройки не удалось записать обратно в устройство. Они сохранены " // Russian
    L"в архиве настроек.", // Russian
    L"固件已更新，但无法将保存的设置写回设备。设置存档中仍保留这些设置。", // Chinese
    L"Laiteohjelmisto päivitettiin, mutta tallennettuja asetuksia ei voitu kirjoittaa takaisin " // Finnish
    L"laitteeseen. Asetusarkisto säilyttää ne.", // Finnish
    L"Firmware byl aktualizován, ale uložená nastavení se nepodařilo zapsat zpět do zařízení. Archiv " // Czech
    L"nastavení je stále obsahuje.", // Czech
    L"Oprogramowanie zaktualizowano, ale zapisanych ustawień nie udało się zapisać z powrotem w urządzeniu. " // Polish
    L"Archiwum ustawień nadal je zawiera.", // Polish
};

Wordings FirmwareRestoredSettingsNotWritten = {
    L"Firmware restored, but the saved settings could not be written back to the device. The settings " // English
    L"archive still holds them.", // English
    L"Micrologiciel restauré, mais les réglages enregistrés n'ont pas pu être réécrits dans l'appareil. " // French
    L"L'archive des réglages les conserve.", // French
    L"Firmware wiederhergestellt, aber die gespeicherten Einstellungen konnten nicht auf das Gerät " // German
    L"zurückgeschrieben werden. Das Einstellungsarchiv enthält sie weiterhin.", // German
    L"Firmware ripristinato, ma non è stato possibile riscrivere le impostazioni salvate nel dispositivo. " // Italian
    L"L'archivio delle impostazioni le conserva.", // Italian
    L"ファームウェアは復元されましたが、保存された設定をデバイスに書き戻せませんでした。" // Japanese
    L"設定は設定アーカイブに残っています。", // Japanese
    L"펌웨어가 복원되었지만 저장된 설정을 장치에 다시 쓸 수 없었습니다. 설정 보관 파일에는 남아 있습니다.", // Korean
    L"Firmware restaurado, pero no se pudieron volver a escribir los ajustes guardados en el dispositivo. " // Spanish
    L"El archivo de ajustes los conserva.", // Spanish
    L"Firmware hersteld, maar de opgeslagen instellingen konden niet naar het apparaat worden " // Dutch
    L"teruggeschreven. Het instellingenarchief bevat ze nog.", // Dutch
    L"Прошивка восстановлена, но сохранённые настройки не удалось записать обратно в устройство. Они " // Russian
    L"сохранены в архиве настроек.", // Russian
    L"固件已恢复，但无法将保存的设置写回设备。设置存档中仍保留这些设置。", // Chinese
    L"Laiteohjelmisto palautettiin, mutta tallennettuja asetuksia ei voitu kirjoittaa takaisin " // Finnish
    L"laitteeseen. Asetusarkisto säilyttää ne.", // Finnish
    L"Firmware byl obnoven, ale uložená nastavení se nepodařilo zapsat zpět do zařízení. Archiv nastavení je " // Czech
    L"stále obsahuje.", // Czech
    L"Oprogramowanie przywrócono, ale zapisanych ustawień nie udało się zapisać z powrotem w urządzeniu. " // Polish
    L"Archiwum ustawień nadal je zawiera.", // Polish
};

} // namespace recognition_texts
