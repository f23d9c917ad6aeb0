#include "DadosRedZ.h"

#include "printing/ListaCadastroTexto.h"
#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace posto {

namespace {

const char *const kLegendasValores[QuantidadeValoresRedZ] = {
    "Grande Total", "Total Venda Liquida", "Cancelamentos", "Descontos",
    "Sangria",      "Suprimentos",         "Acréscimos",    "Acréscimos Financ."};
const char *const kNomesValores[QuantidadeValoresRedZ] = {"GradTotal",  "TotVendLiq", "Cancelamento",
                                                          "Descontos",  "Sangria",    "Suprimento",
                                                          "Acrescimos", "AcresFinan"};

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("#,###,###,##0.00"), v).trimmed();
}

} // namespace

TFDadosRedZ::TFDadosRedZ(db::Conexao &conexao, QWidget *parent)
    : TFrmModos(parent), m_cx(conexao),
      m_estado(conexao, shell::globais().CodEmpresaAtual, shell::globais().AnoBase)
{
    setObjectName(QStringLiteral("FDadosRedZ"));
    setWindowTitle(QStringLiteral("Cadastro de Dados Gerais da Redução Z"));
    defineConexao(&conexao);

    const MoldeModos molde = FMontaMolde(this);
    QVBoxLayout *externo = molde.externo;
    m_corpo = molde.corpo;
    auto *g = new QGridLayout(m_corpo);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char *t, int l, int c) {
        g->addWidget(new QLabel(QString::fromUtf8(t), m_corpo), l, c);
    };
    const auto codigo = [&](const char *nome, QWidget *pai) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(4);
        e->setMaximumWidth(70);
        return e;
    };

    rotulo("ECF", 0, 0);
    ECF = codigo("ECF", m_corpo);
    g->addWidget(ECF, 1, 0);
    rotulo("Data Última Redução Z", 0, 1);
    DtUltRed = new shell::EditorData(m_corpo);
    DtUltRed->setObjectName(QStringLiteral("DtUltRed"));
    DtUltRed->setMaximumWidth(110);
    g->addWidget(DtUltRed, 1, 1);
    rotulo("Nº Última Redução Z", 0, 2);
    NumUltRed = codigo("NumUltRed", m_corpo);
    g->addWidget(NumUltRed, 1, 2);
    // The amounts in two columns of label and field, read down the first column then the second.
    for (int i = 0; i < QuantidadeValoresRedZ; ++i) {
        const int linha = 2 + (i % 4) * 2, coluna = i < 4 ? 0 : 2;
        auto *r = new QLabel(QString::fromUtf8(kLegendasValores[i]), m_corpo);
        g->addWidget(r, linha, coluna, 1, 2);
        auto *e = new shell::EditorValor(2, m_corpo, false);
        e->setObjectName(QString::fromLatin1(kNomesValores[i]));
        e->setMinimumWidth(150);
        e->setMaximumWidth(170);
        g->addWidget(e, linha + 1, coluna, 1, 2);
        Valores[std::size_t(i)] = e;
    }
    auto *lateral = new QVBoxLayout;
    BtOk = new QPushButton(QStringLiteral("&Ok"), m_corpo);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), m_corpo);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    lateral->addWidget(BtOk);
    lateral->addWidget(BtCancelar);
    lateral->addStretch(1);
    g->addLayout(lateral, 1, 5, 8, 1);
    g->setColumnStretch(4, 1);
    g->setRowStretch(10, 1);

    GridPesq = FPainelPesquisa(
        this, externo, PainelPesquisa, QStringLiteral("GridPesq"),
        {QStringLiteral("FILIAL"), QStringLiteral("ECF"), QStringLiteral("DT.ULT.RED."),
         QStringLiteral("NºULT.RED."), QStringLiteral("GRANDE TOTAL"), QStringLiteral("TOT.VENDA LIQ."),
         QStringLiteral("CANCELAMENTOS"), QStringLiteral("DESCONTOS"), QStringLiteral("SANGRIA"),
         QStringLiteral("SUPRIMENTO"), QStringLiteral("ACRESCIMOS"), QStringLiteral("ACRESC.FINAN.")});
    {
        auto *v = qobject_cast<QVBoxLayout *>(PainelPesquisa->layout());
        auto *campos = new QGridLayout;
        campos->addWidget(new QLabel(QStringLiteral("ECF"), PainelPesquisa), 0, 0);
        PesqECF = codigo("PesqECF", PainelPesquisa);
        campos->addWidget(PesqECF, 1, 0);
        campos->addWidget(new QLabel(QStringLiteral("Data Última Redução Z"), PainelPesquisa), 0, 1);
        PesqDtUltRed = new shell::EditorData(PainelPesquisa);
        PesqDtUltRed->setObjectName(QStringLiteral("PesqDtUltRed"));
        PesqDtUltRed->setMaximumWidth(110);
        campos->addWidget(PesqDtUltRed, 1, 1);
        BtLimpar = new QPushButton(QStringLiteral("&Limpar"), PainelPesquisa);
        BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
        BtVoltar = new QPushButton(QStringLiteral("&Voltar"), PainelPesquisa);
        BtVoltar->setObjectName(QStringLiteral("BtVoltar"));
        campos->addWidget(BtLimpar, 1, 3);
        campos->addWidget(BtVoltar, 1, 4);
        campos->setColumnStretch(2, 1);
        v->insertLayout(0, campos);
    }
    LbStatus = FRotuloStatus(this, externo);

    LinhaBotoes barra(this, externo);
    BtInc = barra("BtInc", "F2 Inclusão");
    BtAlt = barra("BtAlt", "F3 Alteração");
    BtExc = barra("BtExc", "F4 Exclusão");
    BtCons = barra("BtCons", "F5 Consulta");
    BtLista = barra("BtLista", "F6 Lista");
    BtPesq = barra("BtPesq", "F8 Pesquisa");
    BtSair = barra("BtSair", "&Sair");
    ligaBotoesModo(BtInc, BtAlt, BtExc, BtCons, [this](shell::ModoTela m) { ativaModo(m); });
    defineTeclaF(6, BtLista);
    defineTeclaF(8, BtPesq);

    connect(BtPesq, &QPushButton::clicked, this, [this] { ativaModo(shell::ModoTela::Pesquisa); });
    connect(BtLista, &QPushButton::clicked, this, &TFDadosRedZ::BtListaClick);
    connect(BtOk, &QPushButton::clicked, this, &TFDadosRedZ::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFDadosRedZ::BtCancelarClick);
    connect(BtVoltar, &QPushButton::clicked, this, &TFDadosRedZ::BtCancelarClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFDadosRedZ::BtLimparClick);
    connect(BtSair, &QPushButton::clicked, this, &TFDadosRedZ::fecha);
    connect(GridPesq, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { GridPesqEscolhe(l); });

    aplica();
}

void TFDadosRedZ::leCampos()
{
    m_estado.ecf = ECF->text();
    m_estado.data = DtUltRed->text();
    m_estado.numero = NumUltRed->text();
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        m_estado.valores[std::size_t(i)] = Valores[std::size_t(i)]->valor();
    m_estado.pesqEcf = PesqECF->text();
    m_estado.pesqData = PesqDtUltRed->text();
}

// The state shown: texts, what can be typed, the buttons under the user's level, the focus.
void TFDadosRedZ::aplica()
{
    shell::mostraAvisos(m_estado.mensagens);
    m_estado.mensagens.clear();
    const TEstadoDadosRedZ &e = m_estado;
    m_modo = e.modo;
    ECF->setText(e.ecf);
    DtUltRed->setText(e.data);
    NumUltRed->setText(e.numero);
    for (int i = 0; i < QuantidadeValoresRedZ; ++i)
        Valores[std::size_t(i)]->setText(valorTexto(e.valores[std::size_t(i)]));
    PesqECF->setText(e.pesqEcf);
    PesqDtUltRed->setText(e.pesqData);
    ECF->setEnabled(e.chaveHabilitada);
    DtUltRed->setEnabled(e.chaveHabilitada);
    NumUltRed->setEnabled(e.numeroHabilitado);
    for (shell::EditorValor *v : Valores)
        v->setEnabled(e.valoresHabilitados);

    const std::pair<QPushButton *, BotaoRedZ> botoes[] = {
        {BtInc, BotaoRedZ::Inc},   {BtAlt, BotaoRedZ::Alt},          {BtExc, BotaoRedZ::Exc},
        {BtCons, BotaoRedZ::Cons}, {BtLista, BotaoRedZ::Lista},      {BtPesq, BotaoRedZ::Pesq},
        {BtOk, BotaoRedZ::Ok},     {BtCancelar, BotaoRedZ::Cancelar}};
    for (const auto &[botao, qual] : botoes)
        habilita(botao, e.habilitado(qual));

    m_corpo->setVisible(!e.pesquisa);
    PainelPesquisa->setVisible(e.pesquisa);
    {
        GridPesq->setRowCount(int(e.encontrados.size()));
        for (std::size_t l = 0; l < e.encontrados.size(); ++l) {
            const DadosRedZ &d = e.encontrados[l];
            QStringList textos{d.codEmpresa, d.pdv, d.data.toString(QStringLiteral("dd/MM/yyyy")),
                               d.numUltRed};
            for (const Decimal &v : d.valores)
                textos << valorTexto(v);
            for (int c = 0; c < textos.size(); ++c) {
                auto *item = new QTableWidgetItem(textos[c]);
                if (c >= 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                GridPesq->setItem(int(l), c, item);
            }
        }
        if (!e.encontrados.empty()) {
            GridPesq->resizeColumnsToContents();
            GridPesq->setCurrentCell(0, 0);
        }
    }
    LbStatus->setText(e.status.isEmpty() ? QString() : QLatin1Char(' ') + e.status);

    QWidget *alvo = nullptr;
    switch (e.foco) {
    case CampoRedZ::Ecf:
        alvo = ECF;
        break;
    case CampoRedZ::Data:
        alvo = DtUltRed;
        break;
    case CampoRedZ::Numero:
        alvo = NumUltRed;
        break;
    case CampoRedZ::GrandeTotal:
        alvo = Valores[0];
        break;
    case CampoRedZ::PesqEcf:
        alvo = PesqECF;
        break;
    case CampoRedZ::PesqData:
        alvo = PesqDtUltRed;
        break;
    case CampoRedZ::Grade:
        alvo = GridPesq;
        break;
    case CampoRedZ::Ok:
        alvo = BtOk;
        break;
    case CampoRedZ::Cancelar:
        alvo = BtCancelar;
        break;
    case CampoRedZ::Incluir:
        alvo = BtInc;
        break;
    case CampoRedZ::Nenhum:
        break;
    }
    // A button the level keeps off gives the focus to the first one that is on.
    if (alvo && !alvo->isEnabled())
        for (QPushButton *b : {BtCancelar, BtInc, BtCons, BtLista, BtSair})
            if (b->isEnabled()) {
                alvo = b;
                break;
            }
    if (!alvo)
        return;
    alvo->setFocus();
    // Typing starts at the first place, the masked date's too, and replaces what is there.
    if (auto *e = qobject_cast<QLineEdit *>(alvo)) {
        e->setCursorPosition(0);
        e->selectAll();
    }
}

void TFDadosRedZ::ativaModo(shell::ModoTela m)
{
    leCampos();
    m_estado.PExecutaOpcao(m);
    aplica();
}

// Reading the level and, with no mode on, the initial state; a mode under way is kept so that
// nothing typed is lost on coming back from another window.
void TFDadosRedZ::showEvent(QShowEvent *evento)
{
    TFrmModos::showEvent(evento);
    leNivelAcesso();
    if (m_estado.modo == shell::ModoTela::Nenhum)
        m_estado.PEstadoInicial();
    aplica();
}

void TFDadosRedZ::BtOkClick()
{
    if (!BtOk->isEnabled())
        return;
    leCampos();
    if (!m_estado.perguntaExclusao() || shell::confirma(QStringLiteral("Confirmação"), PerguntaExclusaoRedZ))
        m_estado.BtOk();
    aplica();
}

void TFDadosRedZ::BtCancelarClick()
{
    m_estado.PEstadoInicial();
    aplica();
}

void TFDadosRedZ::BtLimparClick()
{
    m_estado.btLimpar();
    aplica();
}

void TFDadosRedZ::GridPesqEscolhe(int linha)
{
    m_estado.escolhePesquisa(linha);
    aplica();
}

void TFDadosRedZ::BtListaClick()
{
    if (!BtLista->isEnabled())
        return;
    LbStatus->setText(QStringLiteral(" Listar"));
    shell::PedidoLista p = shell::FPedidoListaAtual(shell::sessaoAtual());
    try {
        PMontaListaRedZ(p, FPesquisaDadosRedZ(m_cx, shell::globais().CodEmpresaAtual, QString(), QDate()));
        impressao::FExecutaRelatorioTexto(
            QStringLiteral("FDadosRedZ"),
            [&](impressao::TPrintFast &pf) { impressao::PPreparaListaCadastro(pf, p); },
            [&](impressao::TPrintFast &pf) { impressao::PEscreveListaCadastro(pf, p); });
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
    aplica();
}

bool TFDadosRedZ::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (auto *b = qobject_cast<QPushButton *>(foco)) {
        if (b->isEnabled())
            b->click();
        return true;
    }
    if (foco == GridPesq) {
        GridPesqEscolhe(GridPesq->currentRow());
        return true;
    }
    leCampos();
    if (foco == ECF)
        m_estado.ECFExit();
    else if (foco == DtUltRed)
        m_estado.DtUltRedExit();
    else if (foco == NumUltRed)
        m_estado.NumUltRedExit();
    else if (foco == PesqECF)
        m_estado.PesqEcfExit();
    else if (foco == PesqDtUltRed)
        m_estado.PesqDataExit();
    else if (auto *v = qobject_cast<shell::EditorValor *>(foco);
             v && std::find(Valores.begin(), Valores.end(), v) != Valores.end()) {
        // Shown with its thousands, as the listing prints it.
        v->setText(valorTexto(v->valor()));
        if (v == Valores.back())
            BtOk->setFocus();
        else
            TFrmModos::FTeclaEnter(tecla);
        return true;
    } else
        return TFrmModos::FTeclaEnter(tecla);
    aplica();
    return true;
}

bool TFDadosRedZ::FTeclaEsc(int &tecla)
{
    leCampos();
    if (!m_estado.esc()) {
        aplica();
        return true;
    }
    shell::mostraAvisos(m_estado.mensagens);
    m_estado.mensagens.clear();
    return TFrmModos::FTeclaEsc(tecla);
}

bool TFDadosRedZ::FTeclaSetaAcima(int &tecla)
{
    if (QApplication::focusWidget() == GridPesq)
        return false;
    return TFrmModos::FTeclaSetaAcima(tecla);
}

} // namespace posto
