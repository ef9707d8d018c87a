#pragma once
// Translations of the original window sections, as UTF-8 text: written by tests in the code
// pages and forms their translators' editors save them in.

#include <string>

namespace trelvo::test {

// Polish, with enough letters outside ASCII for a code-page detector to tell Windows-1250.
inline const std::string kPolishLanguage =
    "1:Plik\r\n"
    "1:Liczba klatek\r\n"
    "1:Zacznij od  (h:min:s)\r\n"
    "1:Czcionka\r\n"
    "1:Skróty\r\n"
    "1:Połącz napisy\r\n"
    "1:Język\r\n"
    "1:Synchronizuj\r\n"
    "1:Odtwórz\r\n"
    "3:\"T\" Przenosi napisy na wierzch\r\n"
    "3:\"X\" Włącza napisy\r\n"
    "3:\"Numpad6\" Przesuń o sekundę naprzód\r\n"
    "3:\"Numpad4\" Cofnij o sekundę\r\n"
    "3:Zamknięcie paska napisów :dwukrotne kliknięcie.\r\n"
    "3:Wstrzymanie paska napisów :kliknięcie.\r\n"
    "4:Pierwotna liczba klatek\r\n"
    "4:Opóźnienie\r\n"
    "4:Żądana liczba klatek\r\n"
    "4:Długość filmu\r\n"
    "4:Synchronizuj\r\n"
    "4:Oszacuj liczbę klatek\r\n"
    "5:Wczytaj język\r\n"
    "6:Część napisów 1\r\n"
    "6:Część napisów 2\r\n"
    "6:Połącz\r\n";

// Russian.
inline const std::string kRussianLanguage =
    "1:Файл\r\n"
    "1:Частота кадров\r\n"
    "1:Начать с  (ч:мин:с)\r\n"
    "1:Шрифт\r\n"
    "1:Клавиши\r\n"
    "1:Объединить субтитры\r\n"
    "1:Язык\r\n"
    "1:Синхронизировать\r\n"
    "1:Играть\r\n"
    "3:\"T\" Поднимает субтитры наверх\r\n"
    "3:\"X\" Запускает субтитры\r\n"
    "3:\"Numpad6\" Вперёд на секунду\r\n"
    "3:\"Numpad4\" Назад на секунду\r\n"
    "3:Закрыть полосу субтитров :двойной щелчок по ней.\r\n"
    "3:Приостановить полосу субтитров :щелчок по ней.\r\n"
    "4:Исходная частота кадров\r\n"
    "4:Задержка\r\n"
    "4:Нужная частота кадров\r\n"
    "4:Длина фильма\r\n"
    "4:Синхронизировать\r\n"
    "4:Оценить частоту\r\n"
    "5:Загрузить\r\n"
    "6:Часть субтитров 1\r\n"
    "6:Часть субтитров 2\r\n"
    "6:Объединить\r\n";

// Simplified Chinese.
inline const std::string kChineseLanguage =
    "1:文件\r\n"
    "1:帧速率\r\n"
    "1:开始于  (时:分:秒)\r\n"
    "1:字体\r\n"
    "1:按键\r\n"
    "1:合并字幕\r\n"
    "1:语言\r\n"
    "1:同步\r\n"
    "1:播放\r\n"
    "3:\"T\" 把字幕条放到最上面\r\n"
    "3:\"X\" 开始播放字幕\r\n"
    "3:\"Numpad6\" 前进一秒\r\n"
    "3:\"Numpad4\" 后退一秒\r\n"
    "3:关闭字幕条 :双击它。\r\n"
    "3:暂停字幕条 :单击它。\r\n"
    "4:原始帧速率\r\n"
    "4:延迟\r\n"
    "4:目标帧速率\r\n"
    "4:影片长度\r\n"
    "4:同步\r\n"
    "4:估计帧速率\r\n"
    "5:载入\r\n"
    "6:字幕第一部分\r\n"
    "6:字幕第二部分\r\n"
    "6:合并\r\n";

}  // namespace trelvo::test
