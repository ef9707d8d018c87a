/*
 * Holds the built-in Spanish texts of each window's controls as ordered tables and applies a
 * loaded language over them. ControlTexts maps a section number to its table. ApplyLanguage finds
 * the section's head line in the language table and passes the texts from that line on to a
 * LanguageTarget row by row, so each table's order is also the layout of a language file.
 * ApplyWindowTexts applies a window's section and then its added section. LanguageLocale and
 * BuiltInText each read a single value.
 */
#include "lang/window_texts.h"

#include <array>

#include "formats/number_text.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

using enum TextProperty;

// The row order is what a language file follows: the k-th row takes the text of the k-th line
// counted from the section's head line. Inserting or reordering rows shifts every later text in
// existing language files; a new row added at the end leaves the earlier ones aligned.
constexpr std::array<ControlText, 9> kMainWindow = {{
    {"Label1", Caption, "Archivo"},
    {"Label2", Caption, "Frame Rate"},
    {"Label5", Caption, "Iniciar en  (hs:min:seg)"},
    {"ImgFont", ToolTip, "Fuente"},
    {"ImgBot", ToolTip, "Botones"},
    {"ImgFus", ToolTip, "Fusionar Subtitulos"},
    {"ImgLan", ToolTip, "Lenguaje"},
    {"ImgSinc", ToolTip, "Sincronizar"},
    {"BtnPlay", Caption, "Ejecutar"},
}};

// Label1 and Label2 repeat names from kMainWindow, but a row is only looked up within its own
// section's table. The trailing spaces of these built-in texts stay, while ApplyLanguage trims the
// texts it takes from a language file.
constexpr std::array<ControlText, 6> kKeysHelp = {{
    {"Label4", Caption, "\"T\" Pone arriba el subtitulo "},
    {"Label6", Caption, "\"X\" Inicia el subtitulo "},
    {"Label7", Caption, "\"Numpad6\" Avanza un segundo  "},
    {"Label8", Caption, "\"Numpad4\" Retrocede un segundo "},
    {"Label1", Caption, "Cerrar barra de subtitulos :DblClick en ella. "},
    {"Label2", Caption, "Pausar barra de subtitulos :hace Click en ella. "},
}};

// The order follows the language file's lines, not the label numbers: Label3's text is the second
// line of the section.
constexpr std::array<ControlText, 6> kSynchronizer = {{
    {"Label1", Caption, "Frame Rate Original"},
    {"Label3", Caption, "Delay"},
    {"Label2", Caption, "Frame Rate Deseado"},
    {"Label4", Caption, "Duracion de la pelicula"},
    {"BtnSinc", Caption, "Sincronizar"},
    {"BtnEstim", Caption, "Estimar FRate"},
}};

// The chooser's list has its texts only in the added section.
constexpr std::array<ControlText, 1> kLanguageChooser = {{
    {"Command1", Caption, "Cargar"},
}};

// Applied over the built-in texts only when a language file holds a line whose code reads as 6.
constexpr std::array<ControlText, 3> kMerger = {{
    {"Label1", Caption, "Subtitulo parte 1"},
    {"Label2", Caption, "Subtitulo parte 2"},
    {"BtnFusionar", Caption, "Fusionar"},
}};

// A section of its own with a separate head line, so this checkbox's text does not take a line
// from the section-1 lines of existing language files.
constexpr std::array<ControlText, 1> kMainWindowTiming = {{
    {"ChkExact", Caption, "Tiempo exacto (MicroDVD)"},
}};

// The combo box's caption is its first item, following none. The last three are the messages
// shown beside it, one at a time.
constexpr std::array<ControlText, 6> kFollowChoice = {{
    {"LblFollow", Caption, "Seguir al reproductor"},
    {"CmbFollow", Caption, "Ninguno"},
    {"CmbFollow", ToolTip, "El reproductor de la pelicula cuya posicion siguen los subtitulos"},
    {"LblNoSessionBus", Caption, "Sin bus de sesion"},
    {"LblPlayerAbsent", Caption, "El reproductor no esta abierto"},
    {"LblPlayerQuit", Caption, "El reproductor se cerro"},
}};

// The reasons take the names of the failure kinds; "%1" stands for a format's name.
constexpr std::array<ControlText, 38> kFailureTexts = {{
    {"Line", Caption, "linea"},
    {"CannotOpen", Caption, "no se puede abrir para leer"},
    {"NotRegularFile", Caption, "no es un archivo comun"},
    {"ReadError", Caption, "error de lectura"},
    {"LineTooLong", Caption, "linea demasiado larga (mas de 8 MiB)"},
    {"EntryTooLong", Caption, "el texto de un subtitulo SubRip es demasiado largo (mas de 8 MiB)"},
    {"OddUtf16Length", Caption, "un archivo UTF-16 cortado en medio de un caracter"},
    {"MalformedLine", Caption, "la linea no es de la forma {inicio}{fin}texto: falta una llave }"},
    {"BadFrameRate", Caption, "el frame rate es 0 o un segundo queda fuera de rango"},
    {"BarTooFar", Caption, "un \"|\" demasiado adentro de la linea"},
    {"MissingEntryNumber", Caption, "falta el numero de un subtitulo SubRip"},
    {"MalformedTimeLine", Caption,
     "la linea de tiempos no es de la forma 00:00:01,000 --> 00:00:02,000"},
    {"MissingHeader", Caption, "un archivo WebVTT sin su primera linea WEBVTT"},
    {"MalformedCueTiming", Caption, "los tiempos no son de la forma 00:01.000 --> 00:02.000"},
    {"EndBeforeStart", Caption, "el subtitulo termina antes de empezar"},
    {"DialogueBeforeFormat", Caption, "una linea Dialogue antes de la linea Format de los eventos"},
    {"FormatWithoutField", Caption, "la linea Format no tiene los campos Start, End o Text"},
    {"MalformedDialogue", Caption,
     "una linea Dialogue con campos de menos o tiempos que no son H:MM:SS.cc"},
    {"EmptyName", Caption, "falta el nombre del archivo"},
    {"PartIsMergedFile", Caption, "la parte 2 es el propio archivo unido"},
    {"CannotCreateOutput", Caption, "no se puede crear para escribir"},
    {"OutputIsInput", Caption,
     "la copia sobrescribiria una entrada (el mismo archivo con otro nombre)"},
    {"WriteError", Caption, "error de escritura"},
    {"DelayOutOfRange", Caption, "el retraso esta fuera de rango"},
    {"BadConversion", Caption, "la conversion de frames divide por cero o se desborda"},
    {"EmptyPart", Caption, "una parte sin ninguna linea"},
    {"BadDuration", Caption, "la duracion es de cero segundos o esta fuera de rango"},
    {"NoLines", Caption, "el archivo no tiene ninguna linea"},
    {"NoEndFrame", Caption, "a la ultima linea le faltan dos llaves }"},
    {"EndFrameOutOfRange", Caption, "el frame final esta fuera de rango"},
    {"MixedFormats", Caption, "una parte es SubRip y la otra MicroDVD"},
    {"NoFrames", Caption, "un archivo %1 no tiene frames de los que estimar"},
    {"NotRetimed", Caption, "los archivos %1 no se sincronizan ni se unen; conviertalos a SubRip"},
    {"OutputExists", Caption, "ya existe; no se sobrescribe"},
    {"SameFormat", Caption, "ya es %1"},
    {"MixedEncodings", Caption, "las partes tienen su texto en codificaciones distintas"},
    {"EmptyList", Caption, "el archivo no tiene subtitulos"},
    {"StartTimeOutOfRange", Caption, "la posicion de inicio esta fuera de rango"},
}};

// The first is the dialog's title.
constexpr std::array<ControlText, 5> kFontDialog = {{
    {"FontDialog", Caption, "Fuente"},
    {"LblFace", Caption, "Fuente:"},
    {"LblSize", Caption, "Tamano:"},
    {"ChkBold", Caption, "Negrita"},
    {"ChkItalic", Caption, "Cursiva"},
}};

// The added sections: names where neither a caption nor a label says what a control is, and a
// description of what each control does.
constexpr std::array<ControlText, 13> kMainWindowAdded = {{
    {"ImgFont", AccessibleDescription, "Elige la fuente de los subtitulos (Ctrl+1)"},
    {"ImgBot", AccessibleDescription, "Muestra las teclas que controlan los subtitulos (Ctrl+2)"},
    {"ImgFus", AccessibleDescription,
     "Une los subtitulos de las dos partes de una pelicula (Ctrl+3)"},
    {"ImgLan", AccessibleDescription, "Elige el idioma de las ventanas (Ctrl+4)"},
    {"ImgSinc", AccessibleDescription,
     "Escribe una copia del archivo con otro frame rate y un retraso (Ctrl+5)"},
    {"TxtFileName", AccessibleDescription, "El archivo de subtitulos; se elige con Examinar"},
    {"BtnExam", AccessibleName, "Examinar"},
    {"BtnExam", AccessibleDescription, "Elige el archivo de subtitulos"},
    {"CmbFrameRate", AccessibleDescription,
     "Cuadros por segundo de la pelicula, elegidos o escritos"},
    {"TxtStartHs", AccessibleDescription, "Posicion de inicio en horas:minutos:segundos"},
    {"BtnPlay", AccessibleDescription,
     "Inicia los subtitulos; la tecla X lo hace desde cualquier ventana"},
    {"ChkExact", AccessibleDescription,
     "Un archivo MicroDVD se muestra al milisegundo, como un SubRip"},
    {"CmbEncoding", AccessibleDescription,
     "Como leer los caracteres de los subtitulos; Automatica los deduce del archivo"},
}};

// An added section may carry captions as well; Label9 gets its text only through this section.
constexpr std::array<ControlText, 1> kKeysHelpAdded = {{
    {"Label9", Caption, "Ctrl+1 a Ctrl+5: los botones de arriba, de izquierda a derecha"},
}};

// Each control here has one row, for its accessible description only.
constexpr std::array<ControlText, 6> kSynchronizerAdded = {{
    {"CmbOrigFR", AccessibleDescription, "Frame rate del archivo tal como esta"},
    {"TxtDelay", AccessibleDescription,
     "Retraso en hs:min:seg que se suma a cada subtitulo; negativo los adelanta"},
    {"CmbDestFR", AccessibleDescription, "Frame rate de la pelicula que se va a ver"},
    {"BtnSinc", AccessibleDescription, "Escribe la copia sincronizada junto al archivo"},
    {"TxtEstimeT", AccessibleDescription, "Duracion de la pelicula en hs:min:seg"},
    {"BtnEstim", AccessibleDescription, "Estima el frame rate del archivo a partir de la duracion"},
}};

// LstLang has one row per property, so only the three-argument BuiltInText can pick the
// description.
constexpr std::array<ControlText, 3> kLanguageChooserAdded = {{
    {"LstLang", AccessibleName, "Idiomas"},
    {"LstLang", AccessibleDescription, "Los archivos de idioma que se pueden cargar"},
    {"Command1", AccessibleDescription, "Carga el idioma elegido en la lista"},
}};

// The names are only looked up within this table, so they do not clash with names in kMerger.
constexpr std::array<ControlText, 7> kMergerAdded = {{
    {"Txt1File", AccessibleDescription, "El archivo de subtitulos de la primera parte"},
    {"BtnSearch1", AccessibleName, "Examinar parte 1"},
    {"BtnSearch1", AccessibleDescription, "Elige el archivo de la primera parte"},
    {"Txt2File", AccessibleDescription, "El archivo de subtitulos de la segunda parte"},
    {"BtnSearch2", AccessibleName, "Examinar parte 2"},
    {"BtnSearch2", AccessibleDescription, "Elige el archivo de la segunda parte"},
    {"BtnFusionar", AccessibleDescription, "Escribe las dos partes unidas junto a la parte 1"},
}};

// The combo box's caption is its first item, Automatic.
constexpr std::array<ControlText, 3> kEncodingChoice = {{
    {"LblEncoding", Caption, "Codificacion del texto"},
    {"CmbEncoding", Caption, "Automatica"},
    {"CmbEncoding", ToolTip, "Como leer los caracteres de los subtitulos"},
}};

}  // namespace

// Window numbers without a table, 2 among them, give an empty span, so ApplyLanguage sets nothing
// and BuiltInText returns an empty view. Duplicate case values would not compile, so the named
// sections and the added-section numbers can never share a value.
std::span<const ControlText> ControlTexts(int windowNumber) {
    switch (windowNumber) {
        case 1:
            return kMainWindow;
        case 3:
            return kKeysHelp;
        case 4:
            return kSynchronizer;
        case 5:
            return kLanguageChooser;
        case 6:
            return kMerger;
        case kEncodingSection:
            return kEncodingChoice;
        case kMainWindowTimingSection:
            return kMainWindowTiming;
        case kFollowSection:
            return kFollowChoice;
        case kFailureTextsSection:
            return kFailureTexts;
        case kFontDialogSection:
            return kFontDialog;
        case 1 + kAddedSectionOffset:
            return kMainWindowAdded;
        case 3 + kAddedSectionOffset:
            return kKeysHelpAdded;
        case 4 + kAddedSectionOffset:
            return kSynchronizerAdded;
        case 5 + kAddedSectionOffset:
            return kLanguageChooserAdded;
        case 6 + kAddedSectionOffset:
            return kMergerAdded;
        default:
            return {};
    }
}

// Returns the first row for control whatever its property; for CmbFollow that is the Caption row.
// An empty view means no row matched.
std::string_view BuiltInText(int windowNumber, std::string_view control) {
    for (const ControlText& row : ControlTexts(windowNumber)) {
        if (row.control == control)
            return row.builtIn;
    }
    return {};
}

// Needed where one control has rows for more than one property, as CmbFollow, CmbEncoding, BtnExam
// and LstLang do.
std::string_view BuiltInText(int windowNumber, std::string_view control, TextProperty property) {
    for (const ControlText& row : ControlTexts(windowNumber)) {
        if (row.control == control && row.property == property)
            return row.builtIn;
    }
    return {};
}

// A table of fewer than two entries, such as a reset leaves, applies nothing, so the target keeps
// what it holds. The head line's own text belongs to the first row. Example: with the head for
// section 1 at index 10, entries 10 through 18 set the nine kMainWindow rows, whatever codes those
// entries carry.
void ApplyLanguage(const LanguageTable& table, std::uint8_t windowNumber, LanguageTarget& target) {
    if (table.size() < 2)
        return;
    for (std::size_t head = 0; head < table.size(); ++head) {
        if (ReadNumber(TrimBlanks(table[head].Code)) != windowNumber)
            continue;
        const std::span<const ControlText> controls = ControlTexts(windowNumber);
        // A table that ends early leaves the remaining rows untouched. The entries are not checked
        // for the next head line, so a section in the file with too few lines takes the lines of
        // the section after it.
        for (std::size_t k = 0; k < controls.size() && head + k < table.size(); ++k) {
            target.SetControlText(controls[k].control, controls[k].property,
                                  std::string(TrimBlanks(table[head + k].Text)));
        }
        return;  // only the first head for a number counts
    }
}

// Same size rule as ApplyLanguage. The first entry whose code reads as kLocaleSection gives the
// locale, trimmed of blanks; the result is empty when there is none.
std::string LanguageLocale(const LanguageTable& table) {
    if (table.size() < 2)
        return {};
    for (const LanguageEntry& entry : table)
        if (ReadNumber(TrimBlanks(entry.Code)) == kLocaleSection)
            return std::string(TrimBlanks(entry.Text));
    return {};
}

void ApplyWindowTexts(const LanguageTable& table, std::uint8_t windowNumber,
                      LanguageTarget& target) {
    // The two sections are searched separately, each by its own head line; a file that lacks the
    // added section still gets the base section.
    ApplyLanguage(table, windowNumber, target);
    // The sum is an int, so it is cast back to the uint8_t that ApplyLanguage takes.
    ApplyLanguage(table, static_cast<std::uint8_t>(windowNumber + kAddedSectionOffset), target);
}

// Sets every added row's built-in text on target without looking at a language table. A window
// number without an added section sets nothing.
void ApplyBuiltInAddedTexts(std::uint8_t windowNumber, LanguageTarget& target) {
    for (const ControlText& row : ControlTexts(windowNumber + kAddedSectionOffset))
        target.SetControlText(row.control, row.property, std::string(row.builtIn));
}

}  // namespace trelvo
