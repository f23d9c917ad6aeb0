#include "MedicaoFisica.h"

#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "security/ui/DigitaData.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/Validacao.h"
#include "station/MensagensPosto.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

void informa(const QString &texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

QString litros(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.000"), v).trimmed();
}

QString empresa()
{
    return shell::globais().CodEmpresaAtual;
}

QDate periodo(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TFMedicaoFisica::TFMedicaoFisica(db::Conexao &conexao, QWidget *parent) : TFrmModos(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FMedicaoFisica"));
    setWindowTitle(QStringLiteral("Medição Física do Tanque"));
    defineConexao(&conexao);

    const MoldeModos molde = FMontaMolde(this);
    QVBoxLayout *externo = molde.externo;
    m_corpo = molde.corpo;
    auto *g = new QGridLayout(m_corpo);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char *t, int l, int c) {
        auto *r = new QLabel(QString::fromUtf8(t), m_corpo);
        g->addWidget(r, l, c);
        return r;
    };
    const auto leitura = [&](const char *nome) {
        auto *e = new QLineEdit(m_corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };

    rotulo("Tanque", 0, 0);
    CodTanque = new QLineEdit(m_corpo);
    CodTanque->setObjectName(QStringLiteral("CodTanque"));
    CodTanque->setInputMask(QStringLiteral(">NN/NN;_"));
    CodTanque->setMaximumWidth(70);
    g->addWidget(CodTanque, 1, 0);
    MostraTanque = new QComboBox(m_corpo);
    MostraTanque->setObjectName(QStringLiteral("MostraTanque"));
    MostraTanque->setMinimumWidth(260);
    g->addWidget(MostraTanque, 1, 1, 1, 2);
    // Both open the shifts register, as the station has always had them.
    const auto mais = [&](const char *nome, int linha, int coluna) {
        auto *b = new QToolButton(m_corpo);
        b->setText(QStringLiteral("+"));
        b->setObjectName(QString::fromLatin1(nome));
        b->setFocusPolicy(Qt::NoFocus);
        g->addWidget(b, linha, coluna, Qt::AlignLeft);
        connect(b, &QToolButton::clicked, this, [] {
            if (shell::TMenuPrin *menu = shell::TMenuPrin::MenuPrin())
                menu->executaItem(QStringLiteral("Turnos1"));
        });
    };
    mais("BtMaisTanque", 1, 5);
    rotulo("Combustível", 0, 3);
    Combustivel = new QLabel(m_corpo);
    Combustivel->setObjectName(QStringLiteral("Combustivel"));
    Combustivel->setFrameShape(QFrame::StyledPanel);
    Combustivel->setMinimumWidth(220);
    g->addWidget(Combustivel, 1, 3, 1, 2);

    rotulo("Data Medição", 2, 0);
    DtMedicao = new shell::EditorData(m_corpo);
    DtMedicao->setObjectName(QStringLiteral("DtMedicao"));
    DtMedicao->setMaximumWidth(110);
    g->addWidget(DtMedicao, 3, 0);
    rotulo("Hora Mediação", 2, 1);
    HrMedicao = leitura("HrMedicao");
    HrMedicao->setMaximumWidth(70);
    g->addWidget(HrMedicao, 3, 1);
    LbTurno = rotulo("Turno", 2, 2);
    FCamposTurno(m_corpo, CodTurno, MostraTurno, 200);
    g->addWidget(CodTurno, 3, 2);
    g->addWidget(MostraTurno, 3, 3, 1, 2);
    mais("BtMaisTurno", 3, 5);

    LbAltura = rotulo("Altura (cm)", 4, 0);
    Altura = new QLineEdit(m_corpo);
    Altura->setObjectName(QStringLiteral("Altura"));
    Altura->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), Altura));
    Altura->setMaximumWidth(70);
    g->addWidget(Altura, 5, 0);
    rotulo("Litragem", 4, 1);
    LtMedicao = new shell::EditorValor(3, m_corpo, false);
    LtMedicao->setObjectName(QStringLiteral("LtMedicao"));
    LtMedicao->setMaximumWidth(130);
    g->addWidget(LtMedicao, 5, 1);
    rotulo("Estoque", 4, 2);
    Estoque = leitura("Estoque");
    Estoque->setMaximumWidth(130);
    g->addWidget(Estoque, 5, 2);

    auto *grupo = new QGroupBox(QStringLiteral(" Medição Anterior  "), m_corpo);
    auto *ga = new QGridLayout(grupo);
    DtAnterior = leitura("DtAnterior");
    HrAnterior = leitura("HrAnterior");
    LtAnterior = leitura("LtAnterior");
    ga->addWidget(new QLabel(QStringLiteral("Data"), grupo), 0, 0);
    ga->addWidget(DtAnterior, 1, 0);
    ga->addWidget(new QLabel(QStringLiteral("Hora"), grupo), 0, 1);
    ga->addWidget(HrAnterior, 1, 1);
    ga->addWidget(new QLabel(QStringLiteral("Litragem"), grupo), 0, 2);
    ga->addWidget(LtAnterior, 1, 2);
    g->addWidget(grupo, 6, 0, 1, 4);
    rotulo("Diferença do Nível do Tanque", 7, 0)->setAlignment(Qt::AlignLeft);
    Diferenca = leitura("Diferenca");
    Diferenca->setMaximumWidth(130);
    g->addWidget(Diferenca, 7, 2);
    g->setRowStretch(8, 1);
    g->setColumnStretch(6, 1);

    GridPesq = FPainelPesquisa(this, externo, PainelPesquisa, QStringLiteral("GridPesq"),
                               {QStringLiteral("DT. MEDIÇÃO"), QStringLiteral("TANQUE"),
                                QStringLiteral("HR. MEDIÇÃO"), QStringLiteral("LITRAGEM")});
    LbStatus = FRotuloStatus(this, externo);

    LinhaBotoes linha1(this, externo), linha2(this, externo);
    BtIncluir = linha1("BtIncluir", "F2 Inclusão");
    BtAlterar = linha1("BtAlterar", "F3 Alteração");
    BtExcluir = linha1("BtExcluir", "F4 Exclusão");
    BtConsultar = linha1("BtConsultar", "F5 Consulta");
    BtLista = linha1("BtLista", "F6 Lista");
    BtPesquisar = linha1("BtPesquisar", "F8 Pesquisa");
    BtOk = linha2("BtOk", "F9 Ok");
    BtCancelar = linha2("BtCancelar", "&Cancelar");
    BtAnterior = linha2("BtAnterior", "&Anterior");
    BtProximo = linha2("BtProximo", "&Próximo");
    BtVoltar = linha2("BtVoltar", "&Voltar");
    BtSair = linha2("BtSair", "&Sair");
    ligaBotoesModo(BtIncluir, BtAlterar, BtExcluir, BtConsultar,
                   [this](shell::ModoTela m) { PAtivaModo(m); });
    defineTeclaF(6, BtLista);
    defineTeclaF(8, BtPesquisar);
    defineTeclaF(9, BtOk);

    connect(BtLista, &QPushButton::clicked, this, &TFMedicaoFisica::BtListaClick);
    connect(BtPesquisar, &QPushButton::clicked, this, &TFMedicaoFisica::BtPesquisarClick);
    connect(BtOk, &QPushButton::clicked, this, &TFMedicaoFisica::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFMedicaoFisica::BtCancelarClick);
    connect(BtAnterior, &QPushButton::clicked, this, &TFMedicaoFisica::BtAnteriorClick);
    connect(BtProximo, &QPushButton::clicked, this, &TFMedicaoFisica::BtProximoClick);
    connect(BtVoltar, &QPushButton::clicked, this, &TFMedicaoFisica::BtCancelarClick);
    connect(BtSair, &QPushButton::clicked, this, &TFMedicaoFisica::fecha);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { PCarregaLinhaPesquisa(l); });
    connect(MostraTanque, &QComboBox::activated, this, [this](int i) {
        CodTanque->setText(MostraTanque->itemData(i).toString());
        DtMedicao->setFocus();
        CodTanqueExit2(false);
    });
    connect(MostraTurno, &QComboBox::activated, this, [this](int i) {
        CodTurno->setText(MostraTurno->itemData(i).toString());
        if (CodTurnoExit2(false))
            (m_modos.porTabela ? static_cast<QWidget *>(Altura) : LtMedicao)->setFocus();
    });
    connect(LtMedicao, &QLineEdit::textEdited, this, [this] { atualizaDiferenca(); });

    PEstadoInicial();
}

void TFMedicaoFisica::carregaListas()
{
    MostraTanque->clear();
    for (const TanqueMedicao &t : FListaTanquesMedicao(m_cx, empresa()))
        MostraTanque->addItem(t.descricao + QStringLiteral(" - ") + t.codTanque, t.codTanque);
    MostraTanque->setCurrentIndex(-1);
    MostraTurno->clear();
    for (const db::Linha &t : m_cx.consultar(
             QStringLiteral("SELECT CODTURNO, DESCRICAO FROM TURNOS ORDER BY DESCRICAO, CODTURNO")))
        MostraTurno->addItem(t.texto(u"DESCRICAO").trimmed() + QStringLiteral(" - ") +
                                 t.texto(u"CODTURNO").trimmed(),
                             t.texto(u"CODTURNO").trimmed());
    MostraTurno->setCurrentIndex(-1);
}

// The station parameters are read at each activation; the shift and height fields follow them.
void TFMedicaoFisica::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    if (m_cx.conectado()) {
        m_modos = FLeModosMedicao(m_cx);
        carregaListas();
    }
    for (QWidget *w : {static_cast<QWidget *>(LbTurno), static_cast<QWidget *>(CodTurno),
                       static_cast<QWidget *>(MostraTurno)})
        w->setVisible(!m_modos.diario);
    if (auto *b = findChild<QToolButton *>(QStringLiteral("BtMaisTurno")))
        b->setVisible(!m_modos.diario);
    LbAltura->setVisible(m_modos.porTabela);
    Altura->setVisible(m_modos.porTabela);
    GridPesq->setColumnHidden(2, m_modos.diario);
    leNivelAcesso();
    if (m_modo == shell::ModoTela::Nenhum && !m_consulta)
        PEstadoInicial();
}

void TFMedicaoFisica::aviso(const QString &texto)
{
    mostraMensagem(TipoMensagem::Exclamacao, QStringLiteral("Aviso"), texto);
}

void TFMedicaoFisica::mostraPesquisa(bool sim)
{
    m_corpo->setVisible(!sim);
    PainelPesquisa->setVisible(sim);
}

void TFMedicaoFisica::limpaCampos()
{
    for (QLineEdit *e :
         {CodTanque, static_cast<QLineEdit *>(DtMedicao), HrMedicao, CodTurno, Altura,
          static_cast<QLineEdit *>(LtMedicao), Estoque, DtAnterior, HrAnterior, LtAnterior, Diferenca})
        e->clear();
    Combustivel->clear();
    MostraTanque->setCurrentIndex(-1);
    MostraTurno->setCurrentIndex(-1);
    m_tanque.reset();
    m_mostrada.reset();
    m_ltAnterior.reset();
    m_estoque = Decimal();
}

void TFMedicaoFisica::habilitaChave(bool sim)
{
    for (QWidget *w : {static_cast<QWidget *>(CodTanque), static_cast<QWidget *>(MostraTanque),
                       static_cast<QWidget *>(DtMedicao), static_cast<QWidget *>(CodTurno),
                       static_cast<QWidget *>(MostraTurno)})
        w->setEnabled(sim);
    if (m_modos.diario) {
        CodTurno->setEnabled(false);
        MostraTurno->setEnabled(false);
    }
}

void TFMedicaoFisica::habilitaMedida(bool sim)
{
    Altura->setEnabled(sim && m_modos.porTabela);
    LtMedicao->setEnabled(sim && !m_modos.porTabela);
}

void TFMedicaoFisica::PEstadoInicial()
{
    m_modo = shell::ModoTela::Nenhum;
    m_consulta = false;
    mostraPesquisa(false);
    limpaCampos();
    habilitaChave(false);
    habilitaMedida(false);
    LbStatus->clear();
    for (QPushButton *b : {BtIncluir, BtConsultar, BtLista, BtPesquisar})
        habilita(b, true);
    for (QPushButton *b : {BtAlterar, BtExcluir})
        habilita(b, true);
    for (QPushButton *b : {BtOk, BtCancelar, BtAnterior, BtProximo, BtVoltar})
        b->setEnabled(false);
    if (BtIncluir->isEnabled())
        BtIncluir->setFocus();
    else
        BtConsultar->setFocus();
}

void TFMedicaoFisica::PAtivaModo(shell::ModoTela modo)
{
    static const std::map<shell::ModoTela, QString> status{
        {shell::ModoTela::Inclusao, QStringLiteral(" Inclusão")},
        {shell::ModoTela::Alteracao, QStringLiteral(" Alteração")},
        {shell::ModoTela::Exclusao, QStringLiteral(" Exclusão")},
        {shell::ModoTela::Consulta, QStringLiteral(" Consulta")}};
    m_modo = modo;
    LbStatus->setText(textoStatus(status, modo));
    PExecutaOpcao();
}

void TFMedicaoFisica::PExecutaOpcao()
{
    mostraPesquisa(false);
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtLista, BtPesquisar, BtAnterior,
                           BtProximo, BtVoltar})
        b->setEnabled(false);
    BtCancelar->setEnabled(true);
    // A measurement shown by a consultation or the search is altered or deleted as it stands.
    if (m_consulta && m_mostrada &&
        (m_modo == shell::ModoTela::Alteracao || m_modo == shell::ModoTela::Exclusao)) {
        if (FExisteMedFisicaDepois(m_cx, empresa(), m_mostrada->codTanque, m_mostrada->hora,
                                   m_mostrada->data)) {
            aviso(mensagemMedicaoPosterior());
            PEstadoInicial();
            return;
        }
        if (m_modo == shell::ModoTela::Exclusao) {
            PExclui();
            return;
        }
        habilitaChave(false);
        habilitaMedida(true);
        BtOk->setEnabled(true);
        (m_modos.porTabela ? static_cast<QWidget *>(Altura) : LtMedicao)->setFocus();
        return;
    }
    m_consulta = false;
    limpaCampos();
    habilitaChave(true);
    habilitaMedida(false);
    BtOk->setEnabled(m_modo == shell::ModoTela::Inclusao);
    if (m_modo == shell::ModoTela::Inclusao) {
        DtMedicao->setText(shell::globais().DataMovAtual);
        HrMedicao->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
        habilitaMedida(true);
    }
    CodTanque->setFocus();
}

QString TFMedicaoFisica::turnoDigitado() const
{
    if (m_modos.diario)
        return QStringLiteral("00");
    const QString t = CodTurno->text().trimmed();
    return t.isEmpty() ? t : shell::FZeroEsquerda(t, 2);
}

bool TFMedicaoFisica::CodTanqueExit2(bool confirmando)
{
    if (!CodTanque->isEnabled())
        return true;
    QString codigo = CodTanque->text();
    codigo.remove(QLatin1Char('_'));
    if (codigo.remove(QLatin1Char('/')).trimmed().isEmpty()) {
        if (confirmando) {
            informa(posto::kMsgCampoTanqueEmBranco);
            CodTanque->setFocus();
        } else {
            MostraTanque->setFocus();
            MostraTanque->showPopup();
        }
        return false;
    }
    m_tanque = FLeTanqueMedicao(m_cx, empresa(), CodTanque->text());
    if (!m_tanque) {
        informa(posto::kMsgTanqueNaoCadastrado);
        const QString data = DtMedicao->text(), hora = HrMedicao->text();
        limpaCampos();
        DtMedicao->setText(data);
        HrMedicao->setText(hora);
        CodTanque->setFocus();
        return false;
    }
    Combustivel->setText(m_tanque->codProd + QStringLiteral(" - ") + m_tanque->descProduto);
    MostraTanque->setCurrentIndex(MostraTanque->findData(m_tanque->codTanque));
    return true;
}

void TFMedicaoFisica::mostraEstoqueEAnterior()
{
    if (!m_tanque || !DtMedicao->valor().isValid())
        return;
    m_estoque =
        FEstoqueLivro(m_cx, empresa(), m_tanque->codProd, m_tanque->codGrade, DtMedicao->valor()).estoque;
    Estoque->setText(litros(m_estoque));
    DtAnterior->clear();
    HrAnterior->clear();
    LtAnterior->clear();
    m_ltAnterior.reset();
    if (const auto a = FMedicaoAnterior(m_cx, empresa(), m_tanque->codTanque, DtMedicao->valor(),
                                        HrMedicao->text(), m_modos.diario)) {
        DtAnterior->setText(a->data.toString(QStringLiteral("dd/MM/yyyy")));
        HrAnterior->setText(a->hora);
        LtAnterior->setText(litros(a->litros));
        m_ltAnterior = a->litros;
    }
    atualizaDiferenca();
}

void TFMedicaoFisica::atualizaDiferenca()
{
    Diferenca->setText(litros(LtMedicao->valor() - m_ltAnterior.value_or(Decimal())));
}

void TFMedicaoFisica::PMostraDados(const Medicao &m)
{
    m_mostrada = m;
    CodTanque->setText(m.codTanque);
    m_tanque = FLeTanqueMedicao(m_cx, m.codEmpresa, m.codTanque);
    if (m_tanque) {
        Combustivel->setText(m_tanque->codProd + QStringLiteral(" - ") + m_tanque->descProduto);
        MostraTanque->setCurrentIndex(MostraTanque->findData(m_tanque->codTanque));
    }
    DtMedicao->defineValor(m.data);
    CodTurno->setText(m.codTurno);
    MostraTurno->setCurrentIndex(MostraTurno->findData(m.codTurno));
    HrMedicao->setText(m.hora);
    Altura->setText(m.altura);
    LtMedicao->defineValor(m.litros);
    mostraEstoqueEAnterior();
}

// Consultation (or a search pick): the measurement shown, Alteração and Exclusão as the level
// allows.
void TFMedicaoFisica::mostraConsulta()
{
    m_consulta = true;
    habilitaChave(false);
    habilitaMedida(false);
    BtOk->setEnabled(false);
    BtCancelar->setEnabled(true);
    habilita(BtAlterar, true);
    habilita(BtExcluir, true);
    (BtAlterar->isEnabled() ? BtAlterar : BtCancelar)->setFocus();
}

bool TFMedicaoFisica::chaveCompleta()
{
    const QString turno = turnoDigitado();
    const QString msgJa =
        m_modos.diario ? posto::kMsgMedicaoFisicaJaCadastradaData : posto::kMsgMedicaoFisicaJaCadastradaTurno;
    const QString msgNao = m_modos.diario ? posto::kMsgMedicaoFisicaNaoCadastradaData
                                          : posto::kMsgMedicaoFisicaNaoCadastradaTurno;
    const std::optional<Medicao> guardada =
        FLeMedicao(m_cx, empresa(), m_tanque->codTanque, DtMedicao->valor(), turno);
    if (m_modo == shell::ModoTela::Inclusao) {
        if (guardada) {
            aviso(msgJa);
            PExecutaOpcao();
            return false;
        }
        if (FExisteMedFisicaDepois(m_cx, empresa(), m_tanque->codTanque, HrMedicao->text(),
                                   DtMedicao->valor())) {
            aviso(mensagemMedicaoPosterior());
            PExecutaOpcao();
            return false;
        }
        mostraEstoqueEAnterior();
        habilitaChave(false);
        (m_modos.porTabela ? static_cast<QWidget *>(Altura) : LtMedicao)->setFocus();
        return true;
    }
    if (!guardada) {
        aviso(msgNao);
        PExecutaOpcao();
        return false;
    }
    PMostraDados(*guardada);
    if (m_modo == shell::ModoTela::Consulta) {
        mostraConsulta();
        return true;
    }
    if (FExisteMedFisicaDepois(m_cx, empresa(), guardada->codTanque, guardada->hora, guardada->data)) {
        aviso(mensagemMedicaoPosterior());
        PExecutaOpcao();
        return false;
    }
    habilitaChave(false);
    if (m_modo == shell::ModoTela::Exclusao) {
        PExclui();
        return false;
    }
    habilitaMedida(true);
    BtOk->setEnabled(true);
    (m_modos.porTabela ? static_cast<QWidget *>(Altura) : LtMedicao)->setFocus();
    return true;
}

bool TFMedicaoFisica::DtMedicaoExit2()
{
    if (!DtMedicao->isEnabled())
        return true;
    if (DtMedicao->vazio()) {
        informa(QStringLiteral("Data da Medição Física não pode ficar em branco!"));
        DtMedicao->setFocus();
        return false;
    }
    if (!shell::FValidaData(DtMedicao, QStringLiteral("Data da Medição Física")))
        return false;
    if (!m_modos.diario) {
        CodTurno->setFocus();
        return true;
    }
    if (!m_tanque && !CodTanqueExit2(true))
        return false;
    return chaveCompleta();
}

bool TFMedicaoFisica::CodTurnoExit2(bool confirmando)
{
    if (!CodTurno->isEnabled() || m_modos.diario)
        return true;
    if (CodTurno->text().trimmed().isEmpty()) {
        if (confirmando) {
            informa(QStringLiteral("O turno da medição não pode ficar em branco!"));
            CodTurno->setFocus();
        } else {
            MostraTurno->setFocus();
            MostraTurno->showPopup();
        }
        return false;
    }
    CodTurno->setText(turnoDigitado());
    if (MostraTurno->findData(CodTurno->text()) < 0) {
        informa(posto::kMsgTurnoNaoCadastrado);
        CodTurno->setFocus();
        return false;
    }
    MostraTurno->setCurrentIndex(MostraTurno->findData(CodTurno->text()));
    if (!m_tanque && !CodTanqueExit2(true))
        return false;
    if (!DtMedicao->valor().isValid() && !DtMedicaoExit2())
        return false;
    return chaveCompleta();
}

bool TFMedicaoFisica::AlturaExit2()
{
    if (!Altura->isEnabled() || !m_tanque)
        return true;
    QString altura = Altura->text();
    try {
        LtMedicao->defineValor(FLitrosDaAltura(m_cx, *m_tanque, altura));
        Altura->setText(altura);
    } catch (const shell::ErroNegocio &e) {
        informa(e.texto());
        Altura->clear();
        Altura->setFocus();
        return false;
    }
    atualizaDiferenca();
    BtOk->setFocus();
    return true;
}

bool TFMedicaoFisica::LtMedicaoExit2()
{
    if (!LtMedicao->isEnabled() || !m_tanque)
        return true;
    const Decimal v = LtMedicao->valor();
    try {
        PConfereLitros(*m_tanque, v);
    } catch (const shell::ErroNegocio &e) {
        informa(e.texto());
        LtMedicao->setFocus();
        return false;
    }
    atualizaDiferenca();
    BtOk->setFocus();
    return true;
}

void TFMedicaoFisica::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    if (!CodTanqueExit2(true) || !DtMedicaoExit2() || !CodTurnoExit2(true) || !AlturaExit2() ||
        !LtMedicaoExit2())
        return;
    if (!m_tanque)
        return;
    const bool inclusao = m_modo == shell::ModoTela::Inclusao;
    Medicao m;
    m.codEmpresa = empresa();
    m.codTanque = m_tanque->codTanque;
    m.data = DtMedicao->valor();
    m.codTurno = turnoDigitado();
    m.hora = HrMedicao->text();
    m.litros = LtMedicao->valor();
    m.altura = Altura->text();
    m.estoqueAnterior = m_estoque;
    m_modos.geraEstoque = FLeModosMedicao(m_cx).geraEstoque;
    try {
        PGravaMedicao(m_cx, shell::sessaoAtual(), m, inclusao, m_modos);
    } catch (const std::exception &e) {
        // Nothing was written: the stored measurement and its adjustment are as they were.
        informa(QString::fromUtf8(e.what()));
        return;
    }
    if (m_modos.geraEstoque)
        informa(QStringLiteral("Estoque atualizado !"));
    if (!inclusao && m_consulta) {
        if (const auto guardada = FLeMedicao(m_cx, m.codEmpresa, m.codTanque, m.data, m.codTurno)) {
            PMostraDados(*guardada);
            m_modo = shell::ModoTela::Consulta;
            LbStatus->setText(QStringLiteral(" Consulta"));
            mostraConsulta();
            return;
        }
    }
    PExecutaOpcao();
}

void TFMedicaoFisica::PExclui()
{
    if (!m_mostrada) {
        informa(posto::kMsgSemMedicaoFisica);
        PEstadoInicial();
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Confirma Exclusão desta Medição Física do Tanque ?"))) {
        if (m_consulta)
            mostraConsulta();
        else
            PExecutaOpcao();
        return;
    }
    m_modos.geraEstoque = FLeModosMedicao(m_cx).geraEstoque;
    try {
        PExcluiMedicao(m_cx, shell::sessaoAtual(), m_mostrada->codEmpresa, m_mostrada->codTanque,
                       m_mostrada->data, m_mostrada->codTurno, m_modos);
    } catch (const std::exception &e) {
        informa(QString::fromUtf8(e.what()));
        if (m_consulta) {
            mostraConsulta();
            return;
        }
    }
    m_consulta = false;
    PExecutaOpcao();
}

void TFMedicaoFisica::BtCancelarClick()
{
    PEstadoInicial();
}

void TFMedicaoFisica::BtPesquisarClick()
{
    if (!BtPesquisar->isEnabled() || !seguranca::FPedePeriodo(this))
        return;
    m_lista = FListaMedicoes(m_cx, empresa(), periodo(seguranca::PeriodoInicial()),
                             periodo(seguranca::PeriodoFinal()), m_modos.diario);
    if (m_lista.empty()) {
        informa(posto::kMsgSemMedicaoFisica);
        return;
    }
    GridPesq->setRowCount(int(m_lista.size()));
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        const Medicao &m = m_lista[i].medicao;
        const QStringList textos{m.data.toString(QStringLiteral("dd/MM/yyyy")),
                                 m.codTanque + QStringLiteral(" - ") + m_lista[i].descTanque, m.hora,
                                 litros(m.litros)};
        for (int c = 0; c < textos.size(); ++c)
            GridPesq->setItem(int(i), c, new QTableWidgetItem(textos[c]));
    }
    GridPesq->resizeColumnsToContents();
    for (QPushButton *b : {BtIncluir, BtAlterar, BtExcluir, BtConsultar, BtLista, BtPesquisar, BtOk,
                           BtAnterior, BtProximo, BtCancelar})
        b->setEnabled(false);
    BtVoltar->setEnabled(true);
    m_modo = shell::ModoTela::Pesquisa;
    LbStatus->setText(QStringLiteral(" Pesquisa"));
    mostraPesquisa(true);
    GridPesq->setFocus();
    GridPesq->setCurrentCell(0, 0);
}

void TFMedicaoFisica::PCarregaLinhaPesquisa(int linha)
{
    if (m_lista.empty()) {
        informa(posto::kMsgSemMedicaoFisica);
        return;
    }
    if (linha < 0 || std::size_t(linha) >= m_lista.size())
        return;
    m_linhaLista = linha;
    mostraPesquisa(false);
    limpaCampos();
    PMostraDados(m_lista[std::size_t(linha)].medicao);
    GridPesq->setCurrentCell(linha, 0);
    m_modo = shell::ModoTela::Pesquisa;
    mostraConsulta();
    BtAnterior->setEnabled(true);
    BtProximo->setEnabled(true);
    BtVoltar->setEnabled(true);
}

void TFMedicaoFisica::BtAnteriorClick()
{
    if (m_lista.empty())
        return;
    if (m_linhaLista <= 0)
        QApplication::beep();
    PCarregaLinhaPesquisa(m_linhaLista <= 0 ? int(m_lista.size()) - 1 : m_linhaLista - 1);
}

void TFMedicaoFisica::BtProximoClick()
{
    if (m_lista.empty())
        return;
    if (m_linhaLista + 1 >= int(m_lista.size()))
        QApplication::beep();
    PCarregaLinhaPesquisa(m_linhaLista + 1 >= int(m_lista.size()) ? 0 : m_linhaLista + 1);
}

void TFMedicaoFisica::BtListaClick()
{
    if (!BtLista->isEnabled() || !seguranca::FPedePeriodo(this))
        return;
    const QDate inicio = periodo(seguranca::PeriodoInicial()), fim = periodo(seguranca::PeriodoFinal());
    const auto linhas = FListaMedicoes(m_cx, empresa(), inicio, fim, m_modos.diario);
    if (linhas.empty()) {
        informa(posto::kMsgSemMedicaoFisica);
        return;
    }
    shell::PedidoLista p = shell::FPedidoListaAtual(shell::sessaoAtual());
    PMontaListaMedicoes(p, linhas, m_modos.diario);
    try {
        impressao::FExecutaRelatorioTexto(
            QStringLiteral("FMedicaoFisica"),
            [&](impressao::TPrintFast &pf) {
                impressao::PPreparaListaCadastro(pf, p);
                pf.HeaderData.Title2 = FTituloPeriodo(inicio, fim);
            },
            [&](impressao::TPrintFast &pf) { impressao::PEscreveListaCadastro(pf, p); });
    } catch (const std::exception &e) {
        mostraMensagem(TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}

bool TFMedicaoFisica::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (PainelPesquisa->isVisible()) {
        PCarregaLinhaPesquisa(GridPesq->currentRow());
        return true;
    }
    if (MostraTanque->view()->isVisible() || MostraTurno->view()->isVisible())
        return false;
    if (foco == CodTanque) {
        if (CodTanqueExit2(false))
            DtMedicao->setFocus();
        return true;
    }
    if (foco == MostraTanque) {
        DtMedicao->setFocus();
        return true;
    }
    if (foco == DtMedicao) {
        DtMedicaoExit2();
        return true;
    }
    if (foco == CodTurno || foco == MostraTurno) {
        if (foco == MostraTurno && MostraTurno->currentIndex() >= 0)
            CodTurno->setText(MostraTurno->currentData().toString());
        CodTurnoExit2(false);
        return true;
    }
    if (foco == Altura) {
        AlturaExit2();
        return true;
    }
    if (foco == LtMedicao) {
        LtMedicaoExit2();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFMedicaoFisica::FTeclaEsc(int &tecla)
{
    if (MostraTanque->view()->isVisible() || MostraTurno->view()->isVisible())
        return false;
    if (m_modo != shell::ModoTela::Nenhum || m_consulta || PainelPesquisa->isVisible()) {
        BtCancelarClick();
        return true;
    }
    return shell::TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFMedicaoFisica::FTeclaSetaAcima(int &tecla)
{
    if (MostraTanque->view()->isVisible() || MostraTurno->view()->isVisible() || PainelPesquisa->isVisible())
        return false;
    return shell::TFrmChildBasico::FTeclaSetaAcima(tecla);
}

} // namespace posto
