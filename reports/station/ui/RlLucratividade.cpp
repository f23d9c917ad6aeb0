#include "RlLucratividade.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/Validacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace relatorios {

TFRlLucratividade::TFRlLucratividade(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlLucratividade"), QStringLiteral("Lucratividade de Produtos"),
               parent)
{
    // The branch is looked up as typed (this form does not zero-fill it).
    empresa = &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 0);
    adicionaLinha(QStringLiteral("Empresa"), {empresa->codigo, empresa->mostra});
    adicionaPeriodo();
    produto = &criaCodigoProduto(QStringLiteral("CodProd"), QStringLiteral("MostraProduto"));
    adicionaLinha(QStringLiteral("Produto"), {produto->codigo, produto->mostra});
    grupo = &criaPar(Par::Grupo, QStringLiteral("CodGrupo"), QStringLiteral("MostraGrupo"), 3);
    adicionaLinha(QStringLiteral("Grupo"), {grupo->codigo, grupo->mostra});

    QGroupBox *rgImprime = grupoDeOpcoes(corpo(), QStringLiteral("RgImprime"), QStringLiteral("  Imprimir  "),
                                         {{&RbCombustiveis, QStringLiteral("Combustíveis")},
                                          {&RbVendas, QStringLiteral("Vendas")},
                                          {&RbTodos, QStringLiteral("Todos")}},
                                         2, false);
    QGroupBox *rgTipo = grupoDeOpcoes(
        corpo(), QStringLiteral("RgTipo"), QStringLiteral("  Tipo  "),
        {{&RbAnalitico, QStringLiteral("Analítico")}, {&RbSintetico, QStringLiteral("Sintético")}}, 0, false);
    adicionaLinha(QString(), {rgImprime, rgTipo});

    CkImprimeMedia = new QCheckBox(QStringLiteral("Imprime Média"), corpo());
    CkImprimeMedia->setObjectName(QStringLiteral("CkImprimeMedia"));
    LbPrevisionar = new QLabel(QStringLiteral("Previsionar"), corpo());
    DataIniPrev = new shell::EditorData(corpo());
    DataIniPrev->setObjectName(QStringLiteral("DataIniPrev"));
    DataIniPrev->setFixedWidth(100);
    LbA = new QLabel(QStringLiteral("a"), corpo());
    DataFimPrev = new shell::EditorData(corpo());
    DataFimPrev->setObjectName(QStringLiteral("DataFimPrev"));
    DataFimPrev->setFixedWidth(100);
    adicionaLinha(QString(), {CkImprimeMedia, LbPrevisionar, DataIniPrev, LbA, DataFimPrev});
    CkAgrupa = new QCheckBox(QStringLiteral("Agrupar por produtos vendidos"), corpo());
    CkAgrupa->setObjectName(QStringLiteral("CkAgrupa"));
    adicionaLinha(QString(), {CkAgrupa});

    // The group counts under "Vendas" only; its text stays when another choice disables it.
    const auto grupoHabilitado = [this] {
        grupo->codigo->setEnabled(RbVendas->isChecked());
        grupo->mostra->setEnabled(RbVendas->isChecked());
    };
    for (QRadioButton *r : {RbCombustiveis, RbVendas, RbTodos})
        connect(r, &QRadioButton::toggled, this, grupoHabilitado);
    grupoHabilitado();
    // The forecast range exactly while the averages are asked (clearing unticks it).
    const auto previsao = [this](bool sim) {
        for (QWidget *w : std::initializer_list<QWidget *>{LbPrevisionar, DataIniPrev, LbA, DataFimPrev})
            w->setEnabled(sim);
    };
    connect(CkImprimeMedia, &QCheckBox::toggled, this, previsao);
    previsao(false);
    // The fuel group picked from the list under "Vendas" is refused as if typed.
    connect(grupo->mostra, &QComboBox::activated, this, [this] { recusaGrupoCombustivel(); });
}

ImprimeLucratividade TFRlLucratividade::imprime() const
{
    if (RbCombustiveis->isChecked())
        return ImprimeLucratividade::Combustiveis;
    return RbVendas->isChecked() ? ImprimeLucratividade::Vendas : ImprimeLucratividade::Todos;
}

FiltrosLucratividade TFRlLucratividade::filtros() const
{
    FiltrosLucratividade f;
    f.empresa = empresa->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codProd = produto->codigo->text().trimmed();
    f.imprime = imprime();
    if (f.imprime == ImprimeLucratividade::Vendas)
        f.codGrupo = grupo->codigo->text().trimmed();
    f.grupoCombustivel = shell::globais().GrupoCombustivelEcf;
    f.sintetico = RbSintetico->isChecked();
    f.agrupa = CkAgrupa->isChecked();
    f.media = CkImprimeMedia->isChecked();
    if (f.media) {
        f.prevIni = DataIniPrev->valor();
        f.prevFim = DataFimPrev->valor();
    }
    return f;
}

bool TFRlLucratividade::recusaGrupoCombustivel()
{
    if (!RbVendas->isChecked() || grupo->codigo->text().trimmed().isEmpty() ||
        grupo->codigo->text().trimmed() != shell::globais().GrupoCombustivelEcf)
        return false;
    shell::mostraMensagem(
        shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
        QStringLiteral("O grupo não pode ser o grupo de combustíveis quando se escolhe a opção "
                       "de impressão \"Vendas\" !"));
    grupo->codigo->clear();
    grupo->codigo->setFocus();
    return true;
}

bool TFRlLucratividade::CodGrupoExit2()
{
    if (!grupo->codigo->isEnabled())
        return true;
    return CodExit2(*grupo) && !recusaGrupoCombustivel();
}

bool TFRlLucratividade::DataIniPrevExit2()
{
    return !DataIniPrev->isEnabled() || shell::FValidaData(DataIniPrev, QStringLiteral("Data inicial "));
}

bool TFRlLucratividade::DataFimPrevExit2()
{
    return !DataFimPrev->isEnabled() || shell::FValidaData(DataFimPrev, QStringLiteral("Data final "));
}

std::vector<std::function<bool()>> TFRlLucratividade::checagens()
{
    return {[this] { return CodExit2(*empresa); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); },     [this] { return CodigoExit2(*produto); },
            [this] { return CodGrupoExit2(); },    [this] { return DataIniPrevExit2(); },
            [this] { return DataFimPrevExit2(); }};
}

Desfecho TFRlLucratividade::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeLucratividade(conexao(), filtros(), pagina, andamento);
}

QString TFRlLucratividade::mensagemSemDados() const
{
    return QStringLiteral("Não há registros no período digitado!");
}

bool TFRlLucratividade::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if ((foco == grupo->codigo || (foco == grupo->mostra && !grupo->mostra->view()->isVisible())) &&
        !CodGrupoExit2())
        return true;
    // Enter on a blank product opens the search; whatever it answers, the form goes on (a blank
    // product is every product).
    if (foco == produto->codigo && produto->codigo->text().trimmed().isEmpty()) {
        CodigoExit2(*produto, true);
        produto->codigo->setFocus();
        focusNextChild();
        return true;
    }
    if (foco == DataIniPrev && !DataIniPrevExit2())
        return true;
    if (foco == DataFimPrev && !DataFimPrevExit2())
        return true;
    return TFRlBase::FTeclaEnter(tecla);
}

void instalaFormRelLucratividade()
{
    shell::TMenuPrin::formsDoMenu()[QStringLiteral("Rel00013")] = cadastros::formDoMenu<TFRlLucratividade>();
}

} // namespace relatorios
