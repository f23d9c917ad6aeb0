#include "RlPosto.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace relatorios {

namespace {

// A radio group: its title, its items in one row, the item `escolhido` chosen.
QGroupBox *grupo(QWidget *pai, const QString &nome, const QString &titulo,
                 std::initializer_list<QRadioButton **> botoes, const QStringList &itens, int escolhido)
{
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    auto *h = new QHBoxLayout(g);
    int i = 0;
    for (QRadioButton **b : botoes) {
        *b = new QRadioButton(itens.at(i), g);
        (*b)->setChecked(i == escolhido);
        h->addWidget(*b);
        ++i;
    }
    h->addStretch();
    return g;
}

void periodo(const TFRlBase &form, PeriodoFiliais &p)
{
    p.dataIni = form.DataIni->valor();
    p.dataFim = form.DataFim->valor();
    p.textoIni = form.DataIni->text();
    p.textoFim = form.DataFim->text();
}

QLabel *rotuloA(QWidget *pai)
{
    return new QLabel(QStringLiteral("a"), pai);
}

} // namespace

TFRlVendCombustiveis::TFRlVendCombustiveis(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlVendCombustiveis"), QStringLiteral("Vendas de Coumbustíveis"),
               parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    empresaFim =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaFim"), QStringLiteral("MostraEmpresaFim"), 2, true);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra, rotuloA(corpo()),
                                              empresaFim->codigo, empresaFim->mostra});
    adicionaPeriodo();
    auto *linha = new QWidget(corpo());
    auto *h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(grupo(linha, QStringLiteral("rdgTipoData"), QStringLiteral("Filtrar por data "),
                       {&RbAbertura, &RbEncerramento},
                       {QStringLiteral("Abertura"), QStringLiteral("Encerramento")}, 1));
    h->addWidget(grupo(
        linha, QStringLiteral("RgTipo"), QStringLiteral("  Exibir Vendas"),
        {&RbLitros, &RbValores, &RbLitrosValores},
        {QStringLiteral("Por Litros"), QStringLiteral("Por Valores"), QStringLiteral("Por Litros e Valores")},
        0));
    adicionaLinha(QString(), {linha});
}

FiltrosCombustiveis TFRlVendCombustiveis::filtros() const
{
    FiltrosCombustiveis f;
    f.empresaIni = empresaIni->codigo->text();
    f.empresaFim = empresaFim->codigo->text();
    periodo(*this, f);
    f.porAbertura = RbAbertura->isChecked();
    f.tipo = RbValores->isChecked() ? 1 : RbLitrosValores->isChecked() ? 2 : 0;
    return f;
}

std::vector<std::function<bool()>> TFRlVendCombustiveis::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return CodExit2(*empresaFim); },
            [this] { return DataIniExit2(); }, [this] { return DataFimExit2(); }};
}

Desfecho TFRlVendCombustiveis::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeCombustiveis(conexao(), filtros(), pagina, andamento);
}

TFRlServicos::TFRlServicos(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlServicos"), QStringLiteral("Serviços"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 0);
    empresaFim =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaFim"), QStringLiteral("MostraEmpresaFim"), 0, true);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra, rotuloA(corpo()),
                                              empresaFim->codigo, empresaFim->mostra});
    adicionaPeriodo();
}

std::vector<std::function<bool()>> TFRlServicos::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return CodExit2(*empresaFim); },
            [this] { return DataIniExit2(); }, [this] { return DataFimExit2(); }};
}

Desfecho TFRlServicos::PImprime(Pagina &pagina, const Andamento &andamento)
{
    PeriodoFiliais f;
    f.empresaIni = empresaIni->codigo->text();
    f.empresaFim = empresaFim->codigo->text();
    periodo(*this, f);
    return PImprimeServicos(conexao(), f, pagina, andamento);
}

TFRlVendasPer::TFRlVendasPer(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlVendasPer"), QStringLiteral("Vendas por Período / Turno"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra});
    adicionaPeriodo();
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 2);
    adicionaLinha(QStringLiteral("Turno"), {turno->codigo, turno->mostra});
    CkECF = new QCheckBox(QStringLiteral("Somente vendas do ECF"), corpo());
    CkECF->setObjectName(QStringLiteral("CkECF"));
    CkComb = new QCheckBox(QStringLiteral("Incluir Combustíveis"), corpo());
    CkComb->setObjectName(QStringLiteral("CkComb"));
    CkSomenteComb = new QCheckBox(QStringLiteral("Somente Combustíveis"), corpo());
    CkSomenteComb->setObjectName(QStringLiteral("CkSomenteComb"));
    CkSomenteComb->setEnabled(false);
    connect(CkComb, &QCheckBox::toggled, CkSomenteComb, &QCheckBox::setEnabled);
    adicionaLinha(QString(), {CkECF, CkComb, CkSomenteComb});
    adicionaLinha(QString(),
                  {grupo(corpo(), QStringLiteral("RgTipo"), QString(), {&RbSintetico, &RbAnalitico},
                         {QStringLiteral("Sintético"), QStringLiteral("Analítico")}, 0)});
}

FiltrosVendasPeriodo TFRlVendasPer::filtros() const
{
    FiltrosVendasPeriodo f;
    f.empresaIni = empresaIni->codigo->text();
    periodo(*this, f);
    f.codTurno = turno->codigo->text();
    f.descricaoTurno = turno->mostra->currentText();
    f.ecf = CkECF->isChecked();
    f.combustiveis = CkComb->isChecked();
    // A tick left in a disabled box does not count.
    f.somenteCombustiveis = CkSomenteComb->isEnabled() && CkSomenteComb->isChecked();
    f.analitico = RbAnalitico->isChecked();
    const shell::Sessao s = shell::sessaoAtual();
    f.grupoCombustivel = s.GrupoCombustivelEcf;
    f.arredondamento = s.TipoArredondamentoPosto;
    return f;
}

std::vector<std::function<bool()>> TFRlVendasPer::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return CodExit2(*turno); }};
}

Desfecho TFRlVendasPer::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeVendasPeriodo(conexao(), filtros(), pagina, andamento);
}

TFRlMvTurnos::TFRlMvTurnos(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlMvTurnos"), QStringLiteral("Movimento de Turnos"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 0);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra});
    adicionaPeriodo();
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 0);
    adicionaLinha(QStringLiteral("Turno"), {turno->codigo, turno->mostra});
    CkTurnosFechados = new QCheckBox(QStringLiteral("Listar Turnos Encerrados"), corpo());
    CkTurnosFechados->setObjectName(QStringLiteral("CkTurnosFechados"));
    adicionaLinha(QString(), {CkTurnosFechados});
}

std::vector<std::function<bool()>> TFRlMvTurnos::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return CodExit2(*turno); }};
}

Desfecho TFRlMvTurnos::PImprime(Pagina &pagina, const Andamento &andamento)
{
    FiltrosMovimentoTurnos f;
    f.empresaIni = empresaIni->codigo->text();
    periodo(*this, f);
    f.codTurno = turno->codigo->text();
    f.encerrados = CkTurnosFechados->isChecked();
    return PImprimeMovimentoTurnos(conexao(), f, pagina, andamento);
}

void instalaFormsRelatoriosPosto()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Rel00005")] = cadastros::formDoMenu<TFRlVendCombustiveis>();
    forms[QStringLiteral("Rel00006")] = cadastros::formDoMenu<TFRlServicos>();
    forms[QStringLiteral("Rel00010")] = cadastros::formDoMenu<TFRlVendasPer>();
    forms[QStringLiteral("Rel00017")] = cadastros::formDoMenu<TFRlMvTurnos>();
}

} // namespace relatorios
