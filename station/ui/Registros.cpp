#include "Registros.h"

#include "AbreTurno.h"
#include "AlteraPrecoProm.h"
#include "CadastrosPosto.h"
#include "CaixaCentralizado.h"
#include "CdParaPosto.h"
#include "ChequeTroco.h"
#include "ContratosCombustivel.h"
#include "DadosRedZ.h"
#include "Encerrantes.h"
#include "GraficosVenda.h"
#include "MedicaoFisica.h"
#include "PrecoPromSegmento.h"
#include "RegAnaComb.h"
#include "ReprocessaEcf.h"
#include "RlLmc.h"
#include "TabelaMedicao.h"
#include "registers/ui/FormDoMenu.h"
#include "shell/ui/MenuPrin.h"

namespace posto {

void instalaFormsPosto()
{
    [[maybe_unused]] auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("ParaPst")] = cadastros::formDoMenu<TFCdParaPosto>();
    instalaFormsCadastrosPosto();
    forms[QStringLiteral("Cad00019")] = cadastros::formDoMenu<TFAutAbast>();
    forms[QStringLiteral("Cad00031")] = cadastros::formDoMenu<TFPrecoPromSegm>();
    forms[QStringLiteral("Cad00035")] = cadastros::formDoMenu<TFAlteraPrecoProm>();
    forms[QStringLiteral("CxaCent")] = cadastros::formDoMenu<TFCaixaCentr>();
    forms[QStringLiteral("AnaComb")] = cadastros::formDoMenu<TFRegAnaComb>();
    // Shown modally (kModais of the main menu).
    forms[QStringLiteral("FChTroco")] = cadastros::formDoMenu<TFChequeTroco>();
    forms[QStringLiteral("Turnos")] = cadastros::formDoMenu<TFAbreTurno>();
    forms[QStringLiteral("TabMed")] = cadastros::formDoMenu<TFTabelaMedicao>();
    forms[QStringLiteral("MedFis")] = cadastros::formDoMenu<TFMedicaoFisica>();
    forms[QStringLiteral("Encerra")] = cadastros::formDoMenu<TFEncerrantes>();
    forms[QStringLiteral("VenFrent")] = cadastros::formDoMenu<TFVendFrent>();
    forms[QStringLiteral("HrPico")] = cadastros::formDoMenu<TFHorPico>();
    forms[QStringLiteral("RedZ")] = cadastros::formDoMenu<TFDadosRedZ>();
    forms[QStringLiteral("Rel00003")] = cadastros::formDoMenu<TFRlLMC>();
    // A window of its own, not a child of the main window.
    forms[QStringLiteral("RepECF")].executa = [](shell::TMenuPrin &menu) {
        TFReprocessaECF::abre(menu.dados().CnCorvane());
    };
}

} // namespace posto
