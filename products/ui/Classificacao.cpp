#include "Classificacao.h"

#include "CadProd.h"
#include "CdPrFor.h"
#include "CompanhiasProduto.h"
#include "Cst.h"
#include "Grades.h"
#include "Locais.h"
#include "PesqProduto.h"
#include "Subgrupos.h"
#include "products/Classificacao.h"
#include "registers/ui/FormDoMenu.h"

namespace produtos {

TFCdGrupo::TFCdGrupo(QWidget *parent) : TFrmCadastroBasico(&descricaoGrupos(), parent) {}

TFCdMenTb::TFCdMenTb(QWidget *parent) : TFrmCadastroBasico(&descricaoMensagensTributarias(), parent) {}

TFCdFabri::TFCdFabri(QWidget *parent) : TFrmCadastroBasico(&descricaoFabricantes(), parent) {}

void instalaFormsProdutos()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00003")] = cadastros::formDoMenu<TFCdGrupo>();
    forms[QStringLiteral("Cad00004")] = cadastros::formDoMenu<TFCdProSG>();
    forms[QStringLiteral("Cad00034")] = cadastros::formDoMenu<TFCdMenTb>();
    forms[QStringLiteral("Cad00011")] = cadastros::formDoMenu<TFCdFabri>();
    forms[QStringLiteral("Cad00005")] = cadastros::formDoMenu<TFCdClasFi>();
    forms[QStringLiteral("MCdLocz")] = cadastros::formDoMenu<TCdLocProd>();
    forms[QStringLiteral("Cad00012")] = cadastros::formDoMenu<TFCdPrFor>();
    instalaCadastroProdutos();
    instalaFormsGrades();
    instalaPesquisaProduto();
    instalaCompanhiasProduto();
    instalaCst();
}

} // namespace produtos
