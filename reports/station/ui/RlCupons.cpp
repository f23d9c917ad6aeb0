#include "RlCupons.h"
#include "RlCuponsClientes.h"
#include "RlGerencial.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTime>

namespace relatorios {

namespace {

const QString kHora = QStringLiteral("hh:mm:ss");

// A time edit shows "  :  :  " when blank.
bool horaVazia(const QLineEdit *e)
{
    return e->text().remove(QLatin1Char(':')).trimmed().isEmpty();
}

QLineEdit *editorHora(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99:99:99;_"));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00:000")) + 16);
    return e;
}

void avisa(QLineEdit *campo, const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
    campo->clear();
    campo->setFocus();
}

} // namespace

TFRlVendasECFPer::TFRlVendasECFPer(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlVendasECFPer"), QStringLiteral("Vendas ECF por Período / Turno"),
               parent)
{
    adicionaPeriodo();
    definePrimeiroCampo(DataIni);
    adicionaLinha(
        QString(),
        {grupoDeOpcoes(corpo(), QStringLiteral("RGOpcaoFiltro"), QStringLiteral(" Opção de Filtro "),
                       {{&RbTurno, QStringLiteral("Turno")}, {&RbHoras, QStringLiteral("Horas")}})});

    LbOpcao = new QLabel(QStringLiteral("Turno:"), corpo());
    LbOpcao->setObjectName(QStringLiteral("LbOpcao"));
    turno = &criaPar(Par::Turno, QStringLiteral("CodTurno"), QStringLiteral("MostraTurno"), 0);
    HoraIni = editorHora(corpo(), QStringLiteral("HoraIni"));
    HoraFim = editorHora(corpo(), QStringLiteral("HoraFim"));
    HoraIni->hide();
    HoraFim->hide();
    adicionaLinha(QString(), {LbOpcao, turno->codigo, turno->mostra, HoraIni, HoraFim});

    grupo = &criaPar(Par::Grupo, QStringLiteral("CodGrupo"), QStringLiteral("MostraGrupo"), 3);
    adicionaLinha(QStringLiteral("Grupo:"), {grupo->codigo, grupo->mostra});

    CkProdutos = new QCheckBox(QStringLiteral("Resumir Produtos"), corpo());
    CkProdutos->setObjectName(QStringLiteral("CkProdutos"));
    CkGrupos = new QCheckBox(QStringLiteral("Resumir Grupos"), corpo());
    CkGrupos->setObjectName(QStringLiteral("CkGrupos"));
    CkApenasResumo = new QCheckBox(QStringLiteral("Apenas Resumo"), corpo());
    CkApenasResumo->setObjectName(QStringLiteral("CkApenasResumo"));
    CkApenasResumo->setEnabled(false);
    adicionaLinha(QString(), {CkProdutos, CkGrupos, CkApenasResumo});

    connect(RbTurno, &QRadioButton::toggled, this, [this] { RGOpcaoFiltroClick(); });
    connect(CkProdutos, &QCheckBox::toggled, this, [this] { CkProdutosClick(); });
    connect(CkGrupos, &QCheckBox::toggled, this, [this] { CkProdutosClick(); });
}

void TFRlVendasECFPer::RGOpcaoFiltroClick()
{
    const bool horas = RbHoras->isChecked();
    LbOpcao->setText(horas ? QStringLiteral("Horas:") : QStringLiteral("Turno:"));
    // The shift code is only hidden: what was typed stays in the field.
    turno->codigo->setVisible(!horas);
    turno->mostra->setVisible(!horas);
    HoraIni->setVisible(horas);
    HoraFim->setVisible(horas);
}

void TFRlVendasECFPer::CkProdutosClick()
{
    const bool algum = CkProdutos->isChecked() || CkGrupos->isChecked();
    CkApenasResumo->setEnabled(algum);
    if (!algum)
        CkApenasResumo->setChecked(false);
}

bool TFRlVendasECFPer::HoraIniExit2()
{
    if (HoraIni->isHidden())
        return true;
    if (horaVazia(HoraIni)) {
        HoraIni->setText(QStringLiteral("00:00:00"));
        return true;
    }
    if (!DataIniExit2())
        return false;
    const QTime t = QTime::fromString(HoraIni->text(), kHora);
    if (!t.isValid()) {
        avisa(HoraIni, QStringLiteral("Hora iválida!"));
        return false;
    }
    HoraIni->setText(t.toString(kHora));
    return true;
}

bool TFRlVendasECFPer::HoraFimExit2()
{
    if (HoraFim->isHidden() || !HoraFim->isEnabled())
        return true;
    if (!HoraIniExit2())
        return false;
    if (horaVazia(HoraFim)) {
        HoraFim->setText(QStringLiteral("23:59:59"));
        return true;
    }
    if (!DataFimExit2())
        return false;
    const QTime t = QTime::fromString(HoraFim->text(), kHora);
    if (!t.isValid()) {
        avisa(HoraFim, QStringLiteral("Hora iválida!"));
        return false;
    }
    HoraFim->setText(t.toString(kHora));
    if (DataIni->text() == DataFim->text() && QTime::fromString(HoraIni->text(), kHora) > t) {
        avisa(HoraFim, QStringLiteral("A hora final não pode ser menor que a hora inicial!"));
        return false;
    }
    return true;
}

bool TFRlVendasECFPer::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if ((foco == HoraIni && !HoraIniExit2()) || (foco == HoraFim && !HoraFimExit2()))
        return true;
    return TFRlBase::FTeclaEnter(tecla);
}

std::vector<std::function<bool()>> TFRlVendasECFPer::checagens()
{
    // The group code is checked as it is left, not again here.
    return {[this] { return DataIniExit2(); }, [this] { return DataFimExit2(); },
            [this] { return CodExit2(*turno); }, [this] { return HoraIniExit2(); },
            [this] { return HoraFimExit2(); }};
}

FiltrosVendasEcf TFRlVendasECFPer::filtros() const
{
    FiltrosVendasEcf f;
    // The login branch's coupons: the other branches number theirs alike.
    const QString empresa = shell::sessaoAtual().CodEmpresaAtual;
    f.cupons.empresaIni = empresa;
    f.cupons.empresaFim = empresa;
    f.cupons.dataIni = DataIni->valor();
    f.cupons.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.porHoras = RbHoras->isChecked();
    if (f.porHoras) {
        f.cupons.horaIni = HoraIni->text();
        f.cupons.horaFim = HoraFim->text();
    } else {
        // A code left hidden under "Horas" filters nothing.
        f.cupons.turno = turno->codigo->text().trimmed();
        f.descricaoTurno = turno->mostra->currentText();
    }
    f.cupons.grupo = grupo->codigo->text().trimmed();
    f.resumoGrupos = CkGrupos->isChecked();
    f.resumoProdutos = CkProdutos->isChecked();
    f.apenasResumo = CkApenasResumo->isEnabled() && CkApenasResumo->isChecked();
    return f;
}

Desfecho TFRlVendasECFPer::PImprime(Pagina &pagina, const Andamento &andamento)
{
    return PImprimeVendasEcf(conexao(), filtros(), pagina, andamento);
}

void instalaFormsRelatoriosCupons()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Rel00011")] = cadastros::formDoMenu<TFRlVendasECFPer>();
    forms[QStringLiteral("LisServ")] = cadastros::formDoMenu<TFRelListaServicos>();
    forms[QStringLiteral("Rel00019")] = cadastros::formDoMenu<TFRlMvContrato>();
    forms[QStringLiteral("RelBrind")] = cadastros::formDoMenu<TFRelControleBrindes>();
    instalaFormRelatorioGerencial();
}

} // namespace relatorios
