#include "RlGerencia.h"

#include "ConsVendaPreco.h"
#include "RlCompras.h"
#include "RlResumoOper.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace relatorios {

namespace {

// The period row's caption where a form names it otherwise.
void rotuloDaLinha(QGridLayout *grade, int linha, const QString &texto)
{
    if (auto *item = grade->itemAtPosition(linha, 0))
        if (auto *l = qobject_cast<QLabel *>(item->widget()))
            l->setText(texto);
}

} // namespace

TFRlMvCartaFrete::TFRlMvCartaFrete(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("RelCFret"), QStringLiteral("Relatório de Carta Frete"), parent)
{
    defineEstiloA();
    adicionaPeriodo();
    rotuloDaLinha(grade(), 0, QStringLiteral("Data"));
    cliente = &criaCodigoCliente(VarianteCodigo::A);
    adicionaLinha(QStringLiteral("Cliente"), {cliente->codigo, cliente->mostra});
    // Enter from the client reaches Imprimir, not Limpar.
    setTabOrder(cliente->codigo, BtImprimir);
    setTabOrder(BtImprimir, BtLimpar);
    setTabOrder(BtLimpar, BtSair);
}

FiltrosCartaFrete TFRlMvCartaFrete::filtros() const
{
    FiltrosCartaFrete f;
    f.empresa = shell::sessaoAtual().CodEmpresaAtual;
    // The code as it stands in the field: eight digits when it was left with Enter.
    f.codCliente = cliente->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.agora = QDateTime::currentDateTime();
    return f;
}

std::vector<std::function<bool()>> TFRlMvCartaFrete::checagens()
{
    // The dates were checked as they were left; the client is not looked up again.
    return {};
}

Desfecho TFRlMvCartaFrete::PImprime(Pagina &pagina, const Andamento &)
{
    return PImprimeCartaFrete(conexao(), filtros(), pagina);
}

TFRlContratos::TFRlContratos(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlContratos"),
               QStringLiteral("Listagem de Contratos de Abastecimentos"), parent)
{
    adicionaPeriodo();
    cliente = &criaCodigoCliente(VarianteCodigo::B);
    adicionaLinha(QStringLiteral("Cliente"), {cliente->codigo, cliente->mostra});
    QGroupBox *ordem =
        grupoDeOpcoes(corpo(), QStringLiteral("RgOrdem"), QStringLiteral("  Ordenar por   "),
                      {{&RbCodigo, QStringLiteral("Código")}, {&RbNome, QStringLiteral("Nome")}}, 0, false);
    CkCliePagina = new QCheckBox(QStringLiteral("Um Cliente por Página"), corpo());
    CkCliePagina->setObjectName(QStringLiteral("CkCliePagina"));
    adicionaLinha(QString(), {ordem, CkCliePagina});
    definePrimeiroCampo(DataIni);
}

FiltrosContratos TFRlContratos::filtros() const
{
    FiltrosContratos f;
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codCliente = cliente->codigo->text().trimmed();
    f.porNome = RbNome->isChecked();
    f.umPorPagina = CkCliePagina->isChecked();
    return f;
}

std::vector<std::function<bool()>> TFRlContratos::checagens()
{
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); },
            [this] { return CodigoExit2(*cliente); }};
}

Desfecho TFRlContratos::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeContratos(conexao(), filtros(), pagina, andamento);
}

TFRlEstGrup::TFRlEstGrup(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlEstGrup"), QStringLiteral("Relatório de Estoque por Grupo"),
               parent)
{
    adicionaPeriodo();
    grupo = &criaPar(Par::Grupo, QStringLiteral("CodGrupo"), QStringLiteral("MostraGrupo"), 3);
    adicionaLinha(QStringLiteral("Grupo"), {grupo->codigo, grupo->mostra});
    adicionaLinha(QString(),
                  {grupoDeOpcoes(corpo(), QStringLiteral("RgTipo"), QStringLiteral("  Tipo de Relatóorio  "),
                                 {{&RbAnalitico, QStringLiteral("Analítico")},
                                  {&RbSintetico, QStringLiteral("Sintético")}},
                                 0, false)});
    definePrimeiroCampo(DataIni);
}

FiltrosEstoqueGrupo TFRlEstGrup::filtros() const
{
    FiltrosEstoqueGrupo f;
    f.empresa = shell::sessaoAtual().CodEmpresaAtual;
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codGrupo = grupo->codigo->text().trimmed();
    f.descricaoGrupo = f.codGrupo.isEmpty() ? QString() : grupo->mostra->currentText();
    f.sintetico = RbSintetico->isChecked();
    return f;
}

std::vector<std::function<bool()>> TFRlEstGrup::checagens()
{
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); },
            [this] { return CodExit2(*grupo); }};
}

Desfecho TFRlEstGrup::PImprime(Pagina &pagina, const Andamento &andamento)
{
    const FiltrosEstoqueGrupo f = filtros();
    Processo->setText(QStringLiteral("Filtrando Dados! Aguarde..."));
    QCoreApplication::processEvents();
    return PImprimeEstoqueGrupo(conexao(), f, pagina, andamento, [this] { Processo->clear(); });
}

void instalaFormsRelatoriosGerencia()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("RelCFret")] = cadastros::formDoMenu<TFRlMvCartaFrete>();
    forms[QStringLiteral("Rel00020")] = cadastros::formDoMenu<TFRlContratos>();
    forms[QStringLiteral("Rel00018")] = cadastros::formDoMenu<TFRlComprasPer>();
    forms[QStringLiteral("Rel00025")] = cadastros::formDoMenu<TFRlEstGrup>();
    forms[QStringLiteral("Rel00021")] = cadastros::formDoMenu<TFRlResumoOper>();
    forms[QStringLiteral("VdPrePra")] = cadastros::formDoMenu<TFConsVendaPreco>();
}

} // namespace relatorios
