/*
 * Keeps the per-language wordings of three notes for the settings page in file-local tables and
 * hands them out by language index. The two fixed notes come straight from their tables through
 * PickWording. The timeout label is built on each call by formatting a pattern with the seconds
 * word from the shared word set, so it follows that word's language without a table of its own.
 */
#include "texts/SettingPageNotes.h"

#include "texts/SharedWords.h"
#include "texts/Wordings.h"

namespace {

// Thirteen wordings in the order English, French, German, Italian, Japanese, Korean, Spanish,
// Dutch, Russian, Chinese, Finnish, Czech, Polish. Several long ones are split into adjacent
// literals, which join into one string, so the split points add no blank of their own.
Wordings kEdrNote = {
    L"If you use Talvane Bluetooth onboard audio system (e.g. Talvane R9T/R9TL), please disable this option.",
    L"Si vous utilisez le système audio Bluetooth embarqué Talvane (p. ex. Talvane R9T/R9TL), désactivez cette option.",
    L"Wenn Sie das Bluetooth-Bordaudiosystem von Talvane verwenden (z. B. Talvane R9T/R9TL), deaktivieren Sie diese "
    L"Option.",
    L"Se si utilizza il sistema audio Bluetooth di bordo Talvane (ad es. Talvane R9T/R9TL), disattivare questa "
    L"opzione.",
    L"Talvane Bluetooth車載オーディオシステム（Talvane "
    L"R9T/R9TLなど）をご使用の場合は、このオプションを無効にしてください。",
    L"Talvane 블루투스 차량 오디오 시스템(예: Talvane R9T/R9TL)을 사용하는 경우 이 옵션을 비활성화하십시오.",
    L"Si utiliza el sistema de audio Bluetooth integrado de Talvane (p. ej., Talvane R9T/R9TL), desactive esta opción.",
    L"Als u het ingebouwde Bluetooth-audiosysteem van Talvane gebruikt (bijv. Talvane R9T/R9TL), schakel deze optie "
    L"dan uit.",
    L"Если вы используете встроенную аудиосистему Bluetooth Talvane (например, Talvane R9T/R9TL), отключите этот "
    L"параметр.",
    L"如果您使用 Talvane 蓝牙车载音响系统（例如 Talvane R9T/R9TL），请禁用此选项。",
    L"Jos käytät Talvanen sisäänrakennettua Bluetooth-äänijärjestelmää (esim. Talvane R9T/R9TL), poista tämä asetus "
    L"käytöstä.",
    L"Pokud používáte palubní audiosystém Bluetooth Talvane (např. Talvane R9T/R9TL), tuto možnost vypněte.",
    L"Jeśli korzystasz z pokładowego systemu audio Bluetooth Talvane (np. Talvane R9T/R9TL), wyłącz tę opcję.",
};

// The French wording puts a no-break space (U+00A0) before the colon, so the colon cannot wrap
// onto a line of its own.
Wordings kRestartNote = {
    L"NOTE: Changes will be applied after device restarts.",
    L"REMARQUE\u00a0: les modifications seront appliquées après le redémarrage de l'appareil.",
    L"HINWEIS: Die Änderungen werden nach einem Neustart des Geräts wirksam.",
    L"NOTA: le modifiche verranno applicate dopo il riavvio del dispositivo.",
    L"注意：変更はデバイスの再起動後に適用されます。",
    L"참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
    L"NOTA: los cambios se aplicarán después de reiniciar el dispositivo.",
    L"OPMERKING: wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
    L"ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
    L"注意：更改将在设备重新启动后生效。",
    L"HUOMAUTUS: Muutokset tulevat voimaan, kun laite on käynnistetty uudelleen.",
    L"POZNÁMKA: Změny se projeví po restartování zařízení.",
    L"UWAGA: Zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.",
};

// Only the word for seconds changes with the language.
const wchar_t kTimeoutRangePattern[] = L"%s (3 ~ 60)";

} // namespace

CString GetTextEdrNote(int language)
{
    return PickWording(kEdrNote, language);
}
CString GetTextRestartNote(int language)
{
    return PickWording(kRestartNote, language);
}
CString GetTextTimeoutRange(int language)
{
    CString text;
    // A new string is built on every call. For English the seconds word gives "seconds (3 ~ 60)",
    // and for Japanese it gives "秒 (3 ~ 60)".
    text.Format(kTimeoutRangePattern, GetTextSeconds(language));
    return text;
}
