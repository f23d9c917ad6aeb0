#include "RlPosto.h"

#include "RlLucratividade.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

namespace relatorios {

namespace {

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
    h->addWidget(grupoDeOpcoes(
        linha, QStringLiteral("rdgTipoData"), QStringLiteral("Filtrar por data "),
        {{&RbAbertura, QStringLiteral("Abertura")}, {&RbEncerramento, QStringLiteral("Encerramento")}}, 1));
    h->addWidget(grupoDeOpcoes(linha, QStringLiteral("RgTipo"), QStringLiteral("  Exibir Vendas"),
                               {{&RbLitros, QStringLiteral("Por Litros")},
                                {&RbValores, QStringLiteral("Por Valores")},
                                {&RbLitrosValores, QStringLiteral("Por Litros e Valores")}}));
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
    adicionaLinha(QString(), {grupoDeOpcoes(corpo(), QStringLiteral("RgTipo"), QString(),
                                            {{&RbSintetico, QStringLiteral("Sintético")},
                                             {&RbAnalitico, QStringLiteral("Analítico")}})});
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

TFRlEncerrantes::TFRlEncerrantes(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlEncerrantes"), QStringLiteral("Fechamento de Caixa"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra});
    adicionaPeriodo();
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 2);
    adicionaLinha(QStringLiteral("Turno"), {turno->codigo, turno->mostra});
    const auto caixa = [this](const char *nome, const char *legenda) {
        auto *c = new QCheckBox(QString::fromUtf8(legenda), corpo());
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    CkVendas = caixa("CkVendas", "Ler vendas");
    CkDetalharFormasPagto = caixa("CkDetalharFormasPagto", "Detalhar formas de pagamento");
    adicionaLinha(QString(), {CkVendas, CkDetalharFormasPagto});
    ChkVendedores = caixa("ChkVendedores", "Imprimir Frentistas participantes das vendas");
    adicionaLinha(QString(), {ChkVendedores});
    CkGrupos = caixa("CkGrupos", "Totalizar Grupos:");
    Agrupar = grupoDeOpcoes(
        corpo(), QStringLiteral("Agrupar"), QStringLiteral(" Grupos "),
        {{&RbAnalitico, QStringLiteral("Analítico")}, {&RbSintetico, QStringLiteral("Sintético")}}, 1);
    adicionaLinha(QString(), {CkGrupos, Agrupar});
    ChkVendaPrazos = caixa("ChkVendaPrazos", "Imprimir Resumo das Vendas a Prazo");
    adicionaLinha(QString(), {ChkVendaPrazos});
    CkAcrescimos = caixa("CkAcrescimos", "Imprimir Vendas / Acréscimos de Produtos");
    adicionaLinha(QString(), {CkAcrescimos});
    connect(CkGrupos, &QCheckBox::toggled, this, [this] { CkGruposClick(); });
    // The bar takes the dots line's place along the bottom.
    Processo->hide();
    ProcessoBarra = new QProgressBar(this);
    ProcessoBarra->setObjectName(QStringLiteral("ProcessoBarra"));
    ProcessoBarra->setTextVisible(false);
    ProcessoBarra->setMaximumHeight(16);
    ProcessoBarra->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    layout()->addWidget(ProcessoBarra);
    CkGruposClick();
}

void TFRlEncerrantes::CkGruposClick()
{
    Agrupar->setEnabled(CkGrupos->isChecked());
}

void TFRlEncerrantes::PLimpaCampos()
{
    TFRlBase::PLimpaCampos();
    RbSintetico->setChecked(true);
    ProcessoBarra->setMaximum(0);
    ProcessoBarra->setValue(0);
    // An indeterminate bar would move by itself: one step of nothing.
    ProcessoBarra->setMaximum(1);
    empresaIni->codigo->setFocus();
}

bool TFRlEncerrantes::DataFimExit2()
{
    if (!TFRlBase::DataFimExit2())
        return false;
    if (!DataIni->vazio() && DataIni->valor().isValid() && DataFim->valor() < DataIni->valor()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("A Data Final não pode ser menor que a Data Inicial."));
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    return true;
}

FiltrosFechamentoCaixa TFRlEncerrantes::filtros() const
{
    FiltrosFechamentoCaixa f;
    f.empresa = empresaIni->codigo->text();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codTurno = turno->codigo->text();
    f.vendas = CkVendas->isChecked();
    f.detalharPagamentos = CkDetalharFormasPagto->isChecked();
    f.vendedores = ChkVendedores->isChecked();
    f.grupos = CkGrupos->isChecked();
    f.analitico = RbAnalitico->isChecked();
    f.vendaPrazos = ChkVendaPrazos->isChecked();
    f.acrescimos = CkAcrescimos->isChecked();
    f.grupoCombustivel = shell::sessaoAtual().GrupoCombustivelEcf;
    return f;
}

std::vector<std::function<bool()>> TFRlEncerrantes::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return CodExit2(*turno); }};
}

Desfecho TFRlEncerrantes::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeFechamentoCaixa(conexao(), filtros(), pagina, andamento);
}

void TFRlEncerrantes::PProcesso()
{
    ProcessoBarra->setValue(std::min(ProcessoBarra->value() + 1, ProcessoBarra->maximum()));
    QApplication::processEvents();
}

void TFRlEncerrantes::reiniciaProcesso(int total)
{
    ProcessoBarra->setMaximum(std::max(total, 1));
    ProcessoBarra->setValue(0);
}

bool TFRlEncerrantes::FTeclaEsc(int &tecla)
{
    InterrompeRelatorio = true;
    return TFRlBase::FTeclaEsc(tecla);
}

TFRlDifCaixa::TFRlDifCaixa(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlDifCaixa"), QStringLiteral("Diferença no Caixa"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra});
    adicionaPeriodo();
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 2);
    adicionaLinha(QStringLiteral("Turno:"), {turno->codigo, turno->mostra});
    CkFrentistas = new QCheckBox(QStringLiteral("Totalizar Frentistas"), corpo());
    CkFrentistas->setObjectName(QStringLiteral("CkFrentistas"));
    adicionaLinha(QString(), {CkFrentistas});
}

FiltrosDiferencasCaixa TFRlDifCaixa::filtros() const
{
    FiltrosDiferencasCaixa f;
    f.empresa = empresaIni->codigo->text();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codTurno = turno->codigo->text();
    f.frentistas = CkFrentistas->isChecked();
    return f;
}

std::vector<std::function<bool()>> TFRlDifCaixa::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return CodExit2(*turno); }};
}

Desfecho TFRlDifCaixa::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeDiferencasCaixa(conexao(), filtros(), pagina, andamento);
}

QString TFRlDifCaixa::mensagemSemDados() const
{
    return QStringLiteral("Não há registro de dados para este relatório ");
}

TFRlMvDiario::TFRlMvDiario(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlMvDiari"), QStringLiteral("Movimento Diário"), parent)
{
    empresaIni =
        &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    adicionaLinha(QStringLiteral("Empresa"), {empresaIni->codigo, empresaIni->mostra});
    adicionaData(QStringLiteral("Data"));
}

bool TFRlMvDiario::DataIniExit2()
{
    if (DataIni->vazio()) {
        DataIni->setText(shell::sessaoAtual().DataMovAtual);
        return true;
    }
    return shell::FValidaData(DataIni, QStringLiteral("Data inicial "));
}

FiltrosMovimentoDiario TFRlMvDiario::filtros() const
{
    FiltrosMovimentoDiario f;
    f.empresa = empresaIni->codigo->text();
    f.dia = DataIni->valor();
    f.textoDia = DataIni->text();
    f.grupoCombustivel = shell::sessaoAtual().GrupoCombustivelEcf;
    return f;
}

std::vector<std::function<bool()>> TFRlMvDiario::checagens()
{
    return {[this] { return CodExit2(*empresaIni); }, [this] { return DataIniExit2(); }};
}

Desfecho TFRlMvDiario::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeMovimentoDiario(conexao(), filtros(), pagina, andamento);
}

void instalaFormsRelatoriosPosto()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Rel00002")] = cadastros::formDoMenu<TFRlMvDiario>();
    forms[QStringLiteral("Rel00004")] = cadastros::formDoMenu<TFRlDifCaixa>();
    forms[QStringLiteral("Rel00007")] = cadastros::formDoMenu<TFRlEncerrantes>();
    forms[QStringLiteral("Rel00005")] = cadastros::formDoMenu<TFRlVendCombustiveis>();
    forms[QStringLiteral("Rel00006")] = cadastros::formDoMenu<TFRlServicos>();
    forms[QStringLiteral("Rel00010")] = cadastros::formDoMenu<TFRlVendasPer>();
    forms[QStringLiteral("Rel00017")] = cadastros::formDoMenu<TFRlMvTurnos>();
    instalaFormRelLucratividade();
}

} // namespace relatorios
