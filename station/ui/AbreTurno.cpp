#include "AbreTurno.h"

#include "shell/db/Resultado.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/FormEmConstrucao.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/Validacao.h"
#include "station/MensagensPosto.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

bool mascaraVazia(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(QLatin1Char(':')).remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return t.isEmpty();
}

QDate dataMovimento()
{
    return QDate::fromString(shell::globais().DataMovAtual, QStringLiteral("dd/MM/yyyy"));
}

QString textoHora(const QTime &h)
{
    return h.toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

TFAbreTurno::TFAbreTurno(db::Conexao &conexao, QWidget *parent) : TFrmModos(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FAbreTurno"));
    setWindowTitle(QStringLiteral("Abertura de Turno"));
    defineConexao(&conexao);

    const MoldeModos molde = FMontaMolde(this);
    QVBoxLayout *externo = molde.externo;
    m_corpo = molde.corpo;
    auto *v = new QVBoxLayout(m_corpo);
    v->setContentsMargins(0, 0, 0, 0);

    auto *periodo = new QGridLayout;
    DataIni = new shell::EditorData(m_corpo);
    DataIni->setObjectName(QStringLiteral("DataIni"));
    HoraIni = new QLineEdit(m_corpo);
    HoraIni->setObjectName(QStringLiteral("HoraIni"));
    DataFim = new shell::EditorData(m_corpo);
    DataFim->setObjectName(QStringLiteral("DataFim"));
    HoraFim = new QLineEdit(m_corpo);
    HoraFim->setObjectName(QStringLiteral("HoraFim"));
    for (QLineEdit *h : {HoraIni, HoraFim}) {
        h->setInputMask(QStringLiteral("99:99:99; "));
        h->setMaximumWidth(90);
    }
    DataIni->setMaximumWidth(110);
    DataFim->setMaximumWidth(110);
    periodo->addWidget(new QLabel(QStringLiteral("Dt. Início"), m_corpo), 0, 0);
    periodo->addWidget(DataIni, 1, 0);
    periodo->addWidget(new QLabel(QStringLiteral("Hr. Início"), m_corpo), 0, 1);
    periodo->addWidget(HoraIni, 1, 1);
    periodo->addWidget(new QLabel(QStringLiteral("Dt. Term."), m_corpo), 0, 2);
    periodo->addWidget(DataFim, 1, 2);
    periodo->addWidget(new QLabel(QStringLiteral("Hr. Term."), m_corpo), 0, 3);
    periodo->addWidget(HoraFim, 1, 3);
    periodo->setColumnStretch(4, 1);
    v->addLayout(periodo);

    auto *turno = new QHBoxLayout;
    FCamposTurno(m_corpo, CodTurno, MostraTurno, 300);
    MostraTurno->setMaximumWidth(420);
    MostraTurno->setCurrentIndex(-1);
    turno->addWidget(new QLabel(QStringLiteral("Turno"), m_corpo));
    turno->addWidget(CodTurno);
    turno->addWidget(MostraTurno, 1);
    turno->addStretch(1);
    v->addLayout(turno);

    v->addWidget(new QLabel(QStringLiteral("Frentistas"), m_corpo));
    ListaFrentistas = new QListWidget(m_corpo);
    ListaFrentistas->setObjectName(QStringLiteral("ListaFrentistas"));
    v->addWidget(ListaFrentistas, 1);

    GridTurnos = FPainelPesquisa(this, externo, PainelLista, QStringLiteral("GridTurnos"),
                                 {QStringLiteral("Dt. Início"), QStringLiteral("Hr. Início"),
                                  QStringLiteral("Dt. Término"), QStringLiteral("Hr. Término"),
                                  QStringLiteral("Turno")},
                                 QStringLiteral("  Listagem de Turnos em Aberto"));
    LbStatus = FRotuloStatus(this, externo);

    LinhaBotoes botao(this, externo);
    BtIncluir = botao("BtIncluir", "F2 Incluir", "Incluir (F2)");
    BtAlterar = botao("BtAlterar", "F3 Alterar", "Alterar (F3)");
    BtExcluir = botao("BtExcluir", "F4 Excluir", "Excluir (F4)");
    BtConsultar = botao("BtConsultar", "F5 Consultar", "Consultar (F5)");
    BtImprimir = botao("BtImprimir", "F7 Imprimir", "Imprimir (F7)");
    BtPesquisar = botao("BtPesquisar", "F8 Pesquisar", "Pesquisar (F8)");
    BtOk = botao("BtOk", "F9 Ok", "Confirmar (F9)");
    BtCancelar = botao("BtCancelar", "&Cancelar");
    BtAnterior = botao("BtAnterior", "&Anterior");
    BtProximo = botao("BtProximo", "&Próximo");
    BtSair = botao("BtSair", "&Sair");
    ligaBotoesModo(BtIncluir, BtAlterar, BtExcluir, BtConsultar,
                   [this](shell::ModoTela m) { PAtivaModo(m); });
    defineTeclaF(7, BtImprimir);
    defineTeclaF(8, BtPesquisar);
    defineTeclaF(9, BtOk);

    connect(BtImprimir, &QPushButton::clicked, this, [this] { abreRelatorio(); });
    connect(BtPesquisar, &QPushButton::clicked, this, &TFAbreTurno::BtPesquisarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFAbreTurno::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFAbreTurno::BtCancelarClick);
    connect(BtAnterior, &QPushButton::clicked, this, &TFAbreTurno::BtAntClick);
    connect(BtProximo, &QPushButton::clicked, this, &TFAbreTurno::BtProxClick);
    connect(BtSair, &QPushButton::clicked, this, &TFAbreTurno::fecha);
    connect(GridTurnos, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { PCarregaLinha(linha); });
    connect(CodTurno, &QLineEdit::textEdited, this, [this] { mostraDescricaoTurno(); });
    // A shift picked in the list writes its code, moves on and is checked.
    connect(MostraTurno, &QComboBox::activated, this, [this](int i) {
        CodTurno->setText(MostraTurno->itemData(i).toString());
        focaFrentistas();
        CodTurnoExit2(false);
    });

    abreRelatorio = [this] {
        if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin()) {
            menu->executaItem(QStringLiteral("Rel00017"));
            return;
        }
        auto *f =
            new shell::FormEmConstrucao(QStringLiteral("FRlMvTurnos"), QStringLiteral("Movimento de Turnos"));
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    };

    PEstadoInicial();
}

void TFAbreTurno::carregaTabelas()
{
    m_tabelasLidas = true;
    for (const db::Linha &t : m_cx.consultar(
             QStringLiteral("SELECT CODTURNO, DESCRICAO FROM TURNOS ORDER BY DESCRICAO, CODTURNO")))
        MostraTurno->addItem(t.texto(u"DESCRICAO").trimmed() + QStringLiteral(" - ") + t.texto(u"CODTURNO"),
                             t.texto(u"CODTURNO"));
    MostraTurno->setCurrentIndex(-1);
    // Every seller, whatever the kind, activity or branch.
    for (const db::Linha &f :
         m_cx.consultar(QStringLiteral("SELECT CODVENDEDOR, NOME FROM VENDEND ORDER BY CODVENDEDOR"))) {
        auto *item = new QListWidgetItem(
            f.texto(u"CODVENDEDOR") + QStringLiteral("  ") + f.texto(u"NOME").trimmed(), ListaFrentistas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The station's rounding mode, for the closing and the reports opened after this form.
    const db::Resultado p =
        m_cx.consultar(QStringLiteral("SELECT FIRST 1 TIPOARREDONDAMENTO FROM PARAPOSTO"));
    if (!p.vazio() && !p.primeira().nulo(u"TIPOARREDONDAMENTO"))
        shell::globais().TipoArredondamentoPosto = int(p.primeira().inteiro(u"TIPOARREDONDAMENTO"));
}

void TFAbreTurno::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (!m_tabelasLidas && m_cx.conectado())
        carregaTabelas();
    leNivelAcesso();
    if (nivelAcesso() != QLatin1String("0") && m_modo == shell::ModoTela::Nenhum)
        PEstadoInicial();
}

void TFAbreTurno::limpaCampos()
{
    for (QLineEdit *e :
         {static_cast<QLineEdit *>(DataIni), HoraIni, static_cast<QLineEdit *>(DataFim), HoraFim, CodTurno})
        e->clear();
    MostraTurno->setCurrentIndex(-1);
    for (int i = 0; i < ListaFrentistas->count(); ++i)
        ListaFrentistas->item(i)->setCheckState(Qt::Unchecked);
    ListaFrentistas->setCurrentRow(-1);
}

void TFAbreTurno::habilitaPeriodo(bool sim)
{
    for (QWidget *w : {static_cast<QWidget *>(DataIni), static_cast<QWidget *>(HoraIni),
                       static_cast<QWidget *>(DataFim), static_cast<QWidget *>(HoraFim)})
        w->setEnabled(sim);
}

void TFAbreTurno::habilitaCampos(bool sim)
{
    habilitaPeriodo(sim);
    CodTurno->setEnabled(sim);
    MostraTurno->setEnabled(sim);
    ListaFrentistas->setEnabled(sim);
}

void TFAbreTurno::mostraLista(bool sim)
{
    m_corpo->setVisible(!sim);
    PainelLista->setVisible(sim);
}

void TFAbreTurno::PEstadoInicial()
{
    m_modo = shell::ModoTela::Nenhum;
    m_aberturaCarregada = false;
    m_aberta = {};
    mostraLista(false);
    limpaCampos();
    habilitaCampos(false);
    LbStatus->clear();
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprimir, BtPesquisar})
        habilita(b, true);
    for (QPushButton *b : {BtOk, BtCancelar, BtAnterior, BtProximo})
        b->setEnabled(false);
    if (BtIncluir->isEnabled())
        BtIncluir->setFocus();
    else
        BtConsultar->setFocus();
}

void TFAbreTurno::PAtivaModo(shell::ModoTela modo)
{
    static const std::map<shell::ModoTela, QString> status{
        {shell::ModoTela::Inclusao, QStringLiteral("  Inclusão")},
        {shell::ModoTela::Alteracao, QStringLiteral("  Alteração")},
        {shell::ModoTela::Exclusao, QStringLiteral("  Exclusão")},
        {shell::ModoTela::Consulta, QStringLiteral("  Consulta")}};
    m_modo = modo;
    mostraLista(false);
    PExecutaOpcao();
    LbStatus->setText(textoStatus(status, m_modo));
}

void TFAbreTurno::PExecutaOpcao()
{
    for (QPushButton *b :
         {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprimir, BtPesquisar, BtAnterior, BtProximo})
        b->setEnabled(false);
    if (m_modo == shell::ModoTela::Inclusao) {
        m_aberta = {};
        habilitaCampos(true);
        limpaCampos();
        DataIni->defineValor(dataMovimento());
        DataFim->defineValor(dataMovimento());
        BtOk->setEnabled(true);
        BtCancelar->setEnabled(true);
        DataIni->setFocus();
        return;
    }
    if (m_aberturaCarregada &&
        (m_modo == shell::ModoTela::Alteracao || m_modo == shell::ModoTela::Exclusao)) {
        m_aberturaCarregada = false;
        habilitaCampos(true);
        BtCancelar->setEnabled(true);
        if (FExistemMovimentos(m_cx, shell::globais().CodEmpresaAtual, m_aberta.controles)) {
            informa(QString::fromUtf8(kMsgAberturaComMovimentos));
            PExecutaOpcao();
            return;
        }
        if (m_modo == shell::ModoTela::Exclusao) {
            excluiCarregada(true);
            PExecutaOpcao();
            return;
        }
        habilitaPeriodo(false);
        BtOk->setEnabled(true);
        CodTurno->setFocus();
        return;
    }
    // The user types the period of the opening to find.
    m_aberturaCarregada = false;
    m_aberta = {};
    habilitaCampos(true);
    limpaCampos();
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(true);
    DataIni->setFocus();
}

AberturaTurno TFAbreTurno::aberturaNaTela() const
{
    AberturaTurno a;
    a.codEmpresa = shell::globais().CodEmpresaAtual;
    a.dtInicio = DataIni->valor();
    a.hrInicio = FHoraDigitada(HoraIni->text()).value_or(QTime());
    a.dtTermino = DataFim->valor();
    a.hrTermino = FHoraDigitada(HoraFim->text()).value_or(QTime());
    const QString codigo = CodTurno->text().trimmed();
    a.codTurno = codigo.isEmpty() ? codigo : shell::FZeroEsquerda(codigo, 2);
    for (int i = 0; i < ListaFrentistas->count(); ++i)
        if (ListaFrentistas->item(i)->checkState() == Qt::Checked)
            a.vendedores << ListaFrentistas->item(i)->text().left(4);
    return a;
}

bool TFAbreTurno::DataIniExit2()
{
    if (!DataIni->isEnabled())
        return true;
    if (DataIni->vazio()) {
        informa(posto::kMsgDataInicialEmBranco);
        DataIni->setFocus();
        return false;
    }
    return shell::FValidaData(DataIni, QStringLiteral("Data inicial "));
}

bool TFAbreTurno::DataFimExit2()
{
    if (!DataFim->isEnabled())
        return true;
    if (DataFim->vazio()) {
        informa(posto::kMsgDataFinalEmBranco);
        DataFim->setFocus();
        return false;
    }
    if (!DataIniExit2() || !shell::FValidaData(DataFim, QStringLiteral("Data final ")))
        return false;
    if (DataFim->valor() < DataIni->valor()) {
        informa(posto::kMsgDataFinalMenorQueInicial);
        DataFim->clear();
        DataFim->setFocus();
        return false;
    }
    return true;
}

bool TFAbreTurno::HoraIniExit2()
{
    if (!HoraIni->isEnabled())
        return true;
    if (mascaraVazia(HoraIni)) {
        informa(QStringLiteral("A hora inicial não pode ficar em branco!"));
        HoraIni->clear();
        HoraIni->setFocus();
        return false;
    }
    if (!DataIniExit2())
        return false;
    const auto h = FHoraDigitada(HoraIni->text());
    if (!h) {
        informa(QStringLiteral("Hora iválida!"));
        HoraIni->clear();
        HoraIni->setFocus();
        return false;
    }
    HoraIni->setText(textoHora(*h));
    return true;
}

bool TFAbreTurno::HoraFimExit2()
{
    if (!HoraFim->isEnabled())
        return true;
    if (!HoraIniExit2())
        return false;
    if (mascaraVazia(HoraFim)) {
        informa(QStringLiteral("A hora final não pode ficar em branco!"));
        HoraFim->clear();
        HoraFim->setFocus();
        return false;
    }
    if (!DataFimExit2())
        return false;
    const auto h = FHoraDigitada(HoraFim->text());
    if (!h) {
        informa(QStringLiteral("Hora iválida!"));
        HoraFim->clear();
        HoraFim->setFocus();
        return false;
    }
    HoraFim->setText(textoHora(*h));
    const AberturaTurno a = aberturaNaTela();
    if (shell::Recusa r = FConferePeriodo(a); r.recusada()) {
        // Either order of the period is typed again from the end time.
        r.campo = HoraFim->objectName();
        shell::mostraRecusa(this, r.limpando());
        return false;
    }
    if (m_modo == shell::ModoTela::Inclusao)
        return shell::mostraRecusa(this, FConfereInclusao(m_cx, a));

    m_aberturaCarregada = false;
    const AberturaGravada achada =
        FAberturaDoPeriodo(m_cx, a.codEmpresa, a.dtInicio, a.hrInicio, a.dtTermino, a.hrTermino);
    if (achada.vazia()) {
        informa(QStringLiteral("Não existe um turno aberto no período digitado!"));
        DataIni->setFocus();
        return false;
    }
    PMostraDados(achada, false);
    if (m_modo == shell::ModoTela::Alteracao || m_modo == shell::ModoTela::Exclusao) {
        if (FExistemMovimentos(m_cx, shell::globais().CodEmpresaAtual, m_aberta.controles)) {
            informa(QString::fromUtf8(kMsgAberturaComMovimentos));
            PExecutaOpcao();
            return false;
        }
        if (m_modo == shell::ModoTela::Exclusao) {
            excluiCarregada(true);
            PExecutaOpcao();
            return true;
        }
        habilitaPeriodo(false);
        BtOk->setEnabled(true);
        CodTurno->setFocus();
        return true;
    }
    // Consulta: shown, and Alterar or Excluir go on with it.
    habilitaCampos(false);
    habilita(BtAlterar, true);
    habilita(BtExcluir, true);
    m_aberturaCarregada = true;
    if (BtAlterar->isEnabled())
        BtAlterar->setFocus();
    else
        BtCancelar->setFocus();
    return true;
}

bool TFAbreTurno::CodTurnoExit2(bool confirmando)
{
    if (!CodTurno->isEnabled())
        return true;
    if (CodTurno->text().trimmed().isEmpty() && !confirmando) {
        MostraTurno->setFocus();
        MostraTurno->showPopup();
        return false;
    }
    AberturaTurno a = aberturaNaTela();
    if (!shell::mostraRecusa(this, FConfereTurno(m_cx, a, m_aberta.numOrd))) {
        MostraTurno->setCurrentIndex(-1);
        CodTurno->setFocus();
        return false;
    }
    CodTurno->setText(a.codTurno);
    mostraDescricaoTurno();
    return true;
}

void TFAbreTurno::focaFrentistas()
{
    ListaFrentistas->setFocus();
    if (ListaFrentistas->currentRow() < 0 && ListaFrentistas->count() > 0)
        ListaFrentistas->setCurrentRow(0);
}

bool TFAbreTurno::ListaFrentistasExit2()
{
    if (!aberturaNaTela().vendedores.isEmpty())
        return true;
    informa(posto::kMsgSemFrentista);
    focaFrentistas();
    return false;
}

void TFAbreTurno::mostraDescricaoTurno()
{
    const QString codigo = CodTurno->text().trimmed();
    MostraTurno->setCurrentIndex(codigo.isEmpty() ? -1
                                                  : MostraTurno->findData(shell::FZeroEsquerda(codigo, 2)));
}

void TFAbreTurno::PMostraDados(const AberturaGravada &a, bool periodo, const QDate &dIni, const QTime &hIni,
                               const QDate &dFim, const QTime &hFim)
{
    m_aberta = a;
    if (periodo) {
        DataIni->defineValor(dIni);
        HoraIni->setText(textoHora(hIni));
        DataFim->defineValor(dFim);
        HoraFim->setText(textoHora(hFim));
    }
    CodTurno->setText(a.codTurno);
    mostraDescricaoTurno();
    for (int i = 0; i < ListaFrentistas->count(); ++i)
        if (a.vendedores.contains(ListaFrentistas->item(i)->text().left(4)))
            ListaFrentistas->item(i)->setCheckState(Qt::Checked);
}

void TFAbreTurno::excluiCarregada(bool perguntar)
{
    if (perguntar && !shell::confirma(QStringLiteral("Confirmação"),
                                      QStringLiteral("Deseja excluir esta abertura de turno?")))
        return;
    try {
        PExcluiAbertura(m_cx, shell::globais().CodEmpresaAtual, m_aberta);
        m_aberta = {};
    } catch (const shell::ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
    }
}

void TFAbreTurno::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    if (!HoraFimExit2() || !CodTurnoExit2(true) || !ListaFrentistasExit2())
        return;
    const AberturaTurno abertura = aberturaNaTela();
    try {
        PGravaAbertura(m_cx, abertura, m_modo == shell::ModoTela::Alteracao ? &m_aberta : nullptr);
    } catch (const shell::ErroNegocio &e) {
        // Nothing was written: the old opening and what was typed stay for another try.
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), e.texto());
        BtOk->setFocus();
        return;
    }
    m_aberturaCarregada = false;
    PExecutaOpcao();
    // The fields are cleared for the next one: the clerk is told what went in.
    LbStatus->setText(LbStatus->text() + QStringLiteral("    Abertura do turno %1 gravada (%2 %3 a %4 %5).")
                                             .arg(abertura.codTurno,
                                                  abertura.dtInicio.toString(QStringLiteral("dd/MM/yyyy")),
                                                  abertura.hrInicio.toString(QStringLiteral("HH:mm")),
                                                  abertura.dtTermino.toString(QStringLiteral("dd/MM/yyyy")),
                                                  abertura.hrTermino.toString(QStringLiteral("HH:mm"))));
}

void TFAbreTurno::BtCancelarClick()
{
    PEstadoInicial();
}

void TFAbreTurno::BtPesquisarClick()
{
    if (!BtPesquisar->isEnabled())
        return;
    m_lista = FTurnosAbertos(m_cx, shell::globais().CodEmpresaAtual);
    if (m_lista.empty()) {
        informa(QStringLiteral("Não há turnos abertos!"));
        return;
    }
    GridTurnos->setRowCount(int(m_lista.size()));
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        const TurnoAberto &t = m_lista[i];
        const QStringList colunas{t.dtMovimento.toString(QStringLiteral("dd/MM/yyyy")),
                                  textoHora(t.hrAbertura), t.dtTermino.toString(QStringLiteral("dd/MM/yyyy")),
                                  textoHora(t.hrTermino), t.descricao.trimmed()};
        for (int c = 0; c < colunas.size(); ++c)
            GridTurnos->setItem(int(i), c, new QTableWidgetItem(colunas[c]));
    }
    GridTurnos->resizeColumnsToContents();
    GridTurnos->horizontalHeader()->setStretchLastSection(true);
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtImprimir, BtPesquisar, BtOk,
                           BtAnterior, BtProximo, BtSair})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    m_modo = shell::ModoTela::Pesquisa;
    LbStatus->setText(QStringLiteral("  Pesquisa"));
    mostraLista(true);
    GridTurnos->setFocus();
    GridTurnos->setCurrentCell(0, 0);
}

void TFAbreTurno::PCarregaLinha(int linha)
{
    if (linha < 0 || std::size_t(linha) >= m_lista.size())
        return;
    m_linhaLista = linha;
    const TurnoAberto &t = m_lista[std::size_t(linha)];
    limpaCampos();
    PMostraDados(FAberturaDoPeriodo(m_cx, shell::globais().CodEmpresaAtual, t.dtMovimento, t.hrAbertura,
                                    t.dtTermino, t.hrTermino),
                 true, t.dtMovimento, t.hrAbertura, t.dtTermino, t.hrTermino);
    m_aberturaCarregada = true;
    mostraLista(false);
    habilitaCampos(false);
    BtSair->setEnabled(true);
    habilita(BtAlterar, true);
    habilita(BtExcluir, true);
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    GridTurnos->setCurrentCell(linha, 0);
    if (BtAlterar->isEnabled())
        BtAlterar->setFocus();
    else
        BtProximo->setFocus();
}

void TFAbreTurno::BtProxClick()
{
    if (!m_lista.empty())
        PCarregaLinha(m_linhaLista + 1 >= int(m_lista.size()) ? 0 : m_linhaLista + 1);
}

void TFAbreTurno::BtAntClick()
{
    if (!m_lista.empty())
        PCarregaLinha(m_linhaLista <= 0 ? int(m_lista.size()) - 1 : m_linhaLista - 1);
}

bool TFAbreTurno::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (PainelLista->isVisible() && foco && (foco == GridTurnos || GridTurnos->isAncestorOf(foco))) {
        PCarregaLinha(GridTurnos->currentRow());
        return true;
    }
    if (MostraTurno->view()->isVisible())
        return false;
    bool segue = true;
    if (foco == DataIni)
        segue = DataIniExit2();
    else if (foco == DataFim)
        segue = DataFimExit2();
    else if (foco == HoraIni)
        segue = HoraIniExit2();
    else if (foco == HoraFim)
        segue = HoraFimExit2();
    else if (foco == CodTurno) {
        if (CodTurno->text().trimmed().isEmpty()) {
            CodTurnoExit2(false); // the description list opens instead
            return true;
        }
        segue = CodTurnoExit2(false);
        if (segue)
            focaFrentistas();
        return true;
    } else if (foco == MostraTurno) {
        focaFrentistas();
        return true;
    } else if (foco == ListaFrentistas) {
        if (ListaFrentistasExit2() && BtOk->isEnabled())
            BtOk->setFocus();
        return true;
    }
    // A check that moved the focus itself (to another field, a button) keeps it there.
    if (!segue || QApplication::focusWidget() != foco)
        return true;
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFAbreTurno::FTeclaEsc(int &tecla)
{
    if (MostraTurno->view()->isVisible())
        return false;
    if (m_modo != shell::ModoTela::Nenhum || PainelLista->isVisible() || m_aberturaCarregada) {
        BtCancelarClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFAbreTurno::FTeclaSetaAcima(int &tecla)
{
    if (QApplication::focusWidget() == ListaFrentistas || PainelLista->isVisible())
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

} // namespace posto
