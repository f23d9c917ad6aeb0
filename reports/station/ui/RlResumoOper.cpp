#include "RlResumoOper.h"

#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace relatorios {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

} // namespace

TFRlResumoOper::TFRlResumoOper(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlResumoOper"), QStringLiteral("Resumo de Operações"), parent)
{
    BtLimpar->setText(QStringLiteral("&Limpar - F2"));
    BtImprimir->setText(QStringLiteral("&Imprimir - F6"));
    empresa = &criaPar(Par::Empresa, QStringLiteral("CodEmpresaIni"), QStringLiteral("MostraEmpresaIni"), 2);
    adicionaLinha(QStringLiteral("Empresa"), {empresa->codigo, empresa->mostra});
    adicionaPeriodo();
    grupo = &criaPar(Par::Grupo, QStringLiteral("CodGrupo"), QStringLiteral("MostraGrupo"), 3);
    adicionaLinha(QStringLiteral("Grupo"), {grupo->codigo, grupo->mostra});
    RGTpRel = grupoDeOpcoes(
        corpo(), QStringLiteral("RGTpRel"), QStringLiteral(" Tipo Relatório "),
        {{&RbAnalitico, QStringLiteral("Analítico")}, {&RbSintetico, QStringLiteral("Sintético")}}, 0, false);
    CkTotTurnos = new QCheckBox(QStringLiteral("Totalizar Turnos"), corpo());
    CkTotTurnos->setObjectName(QStringLiteral("CkTotTurnos"));
    adicionaLinha(QString(), {RGTpRel, CkTotTurnos});
    connect(RbSintetico, &QRadioButton::toggled, this, [this] { RGTpRelClick(); });
    // Moving in the group list while it has the focus puts that group's code in the field.
    connect(grupo->mostra, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (grupo->mostra->hasFocus() && i >= 0 && i < int(grupo->lista.size()))
            grupo->codigo->setText(grupo->lista[std::size_t(i)].codigo);
    });
    setTabOrder(empresa->codigo, empresa->mostra);
    setTabOrder(empresa->mostra, DataIni);
    setTabOrder(DataIni, DataFim);
    setTabOrder(DataFim, CkTotTurnos);
    setTabOrder(CkTotTurnos, grupo->codigo);
    setTabOrder(grupo->codigo, grupo->mostra);
    setTabOrder(grupo->mostra, RbAnalitico);
    setTabOrder(RbAnalitico, RbSintetico);
    setTabOrder(RbSintetico, BtImprimir);
    setTabOrder(BtImprimir, BtLimpar);
    setTabOrder(BtLimpar, BtSair);
    RGTpRelClick();
}

void TFRlResumoOper::RGTpRelClick()
{
    const bool sintetico = RbSintetico->isChecked();
    CkTotTurnos->setEnabled(sintetico);
    if (!sintetico)
        CkTotTurnos->setChecked(false);
}

void TFRlResumoOper::PLimpaCampos()
{
    TFRlBase::PLimpaCampos();
    grupo->mostra->setCurrentIndex(-1);
    RbAnalitico->setChecked(true);
    RGTpRelClick();
    empresa->codigo->setFocus();
}

FiltrosResumoOper TFRlResumoOper::filtros() const
{
    FiltrosResumoOper f;
    f.empresa = empresa->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.codGrupo = grupo->codigo->text().trimmed();
    f.descricaoGrupo = f.codGrupo.isEmpty() ? QString() : grupo->mostra->currentText();
    f.grupoCombustivel = shell::sessaoAtual().GrupoCombustivelEcf;
    f.sintetico = RbSintetico->isChecked();
    f.totalizaTurnos = f.sintetico && CkTotTurnos->isChecked();
    return f;
}

bool TFRlResumoOper::DataFimExit2()
{
    if (DataFim->vazio()) {
        DataFim->setText(FDataFinalPadrao(EstiloDatas::Quadro));
        return true;
    }
    if (!shell::FValidaData(DataFim, QStringLiteral("Data final")))
        return false;
    const QDate ini = DataIni->valor();
    if (!DataIni->vazio() && ini.isValid() && DataFim->valor() < ini) {
        informa(QStringLiteral("A Data Final não pode ser menor que a Data Inicial."));
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    return true;
}

bool TFRlResumoOper::confereGrupo(bool focoNaLista)
{
    if (!grupo->codigo->isEnabled())
        return true;
    const QString digitado = grupo->codigo->text().trimmed();
    if (digitado.isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(digitado, 3);
    grupo->codigo->setText(codigo);
    if (const std::optional<QString> descricao = FDescricaoGrupo(conexao(), codigo)) {
        if (grupo->mostra->currentIndex() < 0) {
            // A group registered after the form opened.
            grupo->lista.push_back({codigo, *descricao});
            grupo->mostra->addItem(*descricao, codigo);
            grupo->mostra->setCurrentIndex(grupo->mostra->count() - 1);
        }
        if (focoNaLista)
            grupo->mostra->setFocus();
        return true;
    }
    informa(QStringLiteral("Não existe grupo com o código informado!"));
    grupo->codigo->clear();
    grupo->mostra->setCurrentIndex(-1);
    grupo->codigo->setFocus();
    return false;
}

bool TFRlResumoOper::CodGrupoExit2()
{
    if (grupo->codigo->isEnabled() && grupo->codigo->text().trimmed().isEmpty()) {
        grupo->mostra->setFocus();
        QTimer::singleShot(0, grupo->mostra, [c = grupo->mostra] {
            if (c->hasFocus())
                c->showPopup();
        });
        return true;
    }
    return confereGrupo(true);
}

std::vector<std::function<bool()>> TFRlResumoOper::checagens()
{
    return {[this] { return CodExit2(*empresa); }, [this] { return DataIniExit2(); },
            [this] { return DataFimExit2(); }, [this] { return confereGrupo(false); }};
}

Desfecho TFRlResumoOper::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeResumoOper(conexao(), filtros(), pagina, andamento);
}

bool TFRlResumoOper::FTeclaEnter(int &tecla)
{
    if (QApplication::focusWidget() == grupo->codigo) {
        CodGrupoExit2();
        return true;
    }
    return TFRlBase::FTeclaEnter(tecla);
}

bool TFRlResumoOper::FTeclaEsc(int &tecla)
{
    // During a run Esc only stops it; the filters stay until the run has returned.
    if (executando()) {
        InterrompeRelatorio = true;
        return true;
    }
    return TFRlBase::FTeclaEsc(tecla);
}

} // namespace relatorios
