#include "lang/window_texts.h"

#include <array>

#include "formats/number_text.h"
#include "formats/text_rules.h"

namespace trelvo {
namespace {

using enum TextProperty;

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

constexpr std::array<ControlText, 6> kKeysHelp = {{
    {"Label4", Caption, "\"T\" Pone arriba el subtitulo "},
    {"Label6", Caption, "\"X\" Inicia el subtitulo "},
    {"Label7", Caption, "\"Numpad6\" Avanza un segundo  "},
    {"Label8", Caption, "\"Numpad4\" Retrocede un segundo "},
    {"Label1", Caption, "Cerrar barra de subtitulos :DblClick en ella. "},
    {"Label2", Caption, "Pausar barra de subtitulos :hace Click en ella. "},
}};

constexpr std::array<ControlText, 6> kSynchronizer = {{
    {"Label1", Caption, "Frame Rate Original"},
    {"Label3", Caption, "Delay"},
    {"Label2", Caption, "Frame Rate Deseado"},
    {"Label4", Caption, "Duracion de la pelicula"},
    {"BtnSinc", Caption, "Sincronizar"},
    {"BtnEstim", Caption, "Estimar FRate"},
}};

constexpr std::array<ControlText, 1> kLanguageChooser = {{
    {"Command1", Caption, "Cargar"},
}};

constexpr std::array<ControlText, 3> kMerger = {{
    {"Label1", Caption, "Subtitulo parte 1"},
    {"Label2", Caption, "Subtitulo parte 2"},
    {"BtnFusionar", Caption, "Fusionar"},
}};

// The combo box's caption is its first item, Automatic.
constexpr std::array<ControlText, 3> kEncodingChoice = {{
    {"LblEncoding", Caption, "Codificacion del texto"},
    {"CmbEncoding", Caption, "Automatica"},
    {"CmbEncoding", ToolTip, "Como leer los caracteres de los subtitulos"},
}};

}  // namespace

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
        default:
            return {};
    }
}

std::string_view BuiltInText(int windowNumber, std::string_view control) {
    for (const ControlText& row : ControlTexts(windowNumber)) {
        if (row.control == control)
            return row.builtIn;
    }
    return {};
}

void ApplyLanguage(const LanguageTable& table, std::uint8_t windowNumber, LanguageTarget& target) {
    if (table.size() < 2)
        return;
    for (std::size_t head = 0; head < table.size(); ++head) {
        if (ReadNumber(TrimBlanks(table[head].Code)) != windowNumber)
            continue;
        const std::span<const ControlText> controls = ControlTexts(windowNumber);
        for (std::size_t k = 0; k < controls.size() && head + k < table.size(); ++k) {
            target.SetControlText(controls[k].control, controls[k].property,
                                  std::string(TrimBlanks(table[head + k].Text)));
        }
        return;  // only the first head for a number counts
    }
}

}  // namespace trelvo
