#include "clients/ui/PesqCheques.h"

#include "clients/PesquisaCheques.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace clientes {

namespace {

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

} // namespace

TFPesqCheques::TFPesqCheques(QWidget *parent, db::Conexao *conexao) : TFrmChildBasico(parent)
{
    if (conexao)
        defineConexao(conexao);
    setObjectName(QStringLiteral("FPesqCheques"));
    setWindowTitle(QStringLiteral("Pesquisa de Cheques em Aberto"));
    CgcCpf = new QLineEdit(this);
    CgcCpf->setObjectName(QStringLiteral("CgcCpf"));
    CgcCpf->setMaxLength(18);
    CgcCpf->setFixedWidth(160);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setReadOnly(true);
    MostraCliente->setFocusPolicy(Qt::NoFocus);
    GridCheques = new QTableWidget(1, 10, this);
    GridCheques->setHorizontalHeaderLabels({QStringLiteral("Filial"), QStringLiteral("Banco"),
                                            QStringLiteral("Agência"), QStringLiteral("Conta"),
                                            QStringLiteral("Número"), QStringLiteral("Valor"),
                                            QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Entrada"),
                                            QStringLiteral("Histórico"), QString()});
    GridCheques->setColumnHidden(9, true);
    GridCheques->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCheques->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCheques->verticalHeader()->hide();
    GridCheques->verticalHeader()->setDefaultSectionSize(18);
    const int larguras[] = {214, 221, 80, 74, 76, 81, 88, 89, 275};
    for (int i = 0; i < 9; ++i)
        GridCheques->setColumnWidth(i, larguras[i]);
    Painel0 = new QLabel(this);
    Painel0->setFixedWidth(120);
    Painel1 = new QLabel(this);
    btPesqLocal = new QPushButton(QStringLiteral("Consulta &Local"), this);
    btPesqFiliais = new QPushButton(QStringLiteral("Consulta nas &Filiais"), this);
    btConfig = new QPushButton(QStringLiteral("&Configurações do IP"), this);
    btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    btParar = new QPushButton(QStringLiteral("&Parar"), this);
    btParar->hide();

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("CGC/CPF"), this));
    topo->addWidget(CgcCpf);
    topo->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    topo->addWidget(MostraCliente, 1);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btPesqLocal, btPesqFiliais, btConfig, btLimpar, btSair, btParar})
        botoes->addWidget(b);
    botoes->addStretch();
    auto *status = new QHBoxLayout;
    status->addWidget(Painel0);
    status->addWidget(Painel1, 1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(topo);
    v->addWidget(GridCheques, 1);
    v->addLayout(botoes);
    v->addLayout(status);
    // The child window opens at least this size (it fits a 1366x768 screen under the tool bar).
    setMinimumSize(1180, 480);

    connect(btPesqLocal, &QPushButton::clicked, this, &TFPesqCheques::btPesqLocalClick);
    connect(btPesqFiliais, &QPushButton::clicked, this, &TFPesqCheques::btPesqFiliaisClick);
    connect(btLimpar, &QPushButton::clicked, this, &TFPesqCheques::btLimparClick);
    connect(btSair, &QPushButton::clicked, this, &TFPesqCheques::fecha);
    connect(btParar, &QPushButton::clicked, this, [this] { m_cancelada = true; });
    connect(btConfig, &QPushButton::clicked, this, [this] {
        TFConfigIP d(*CnCorvane(), this);
        d.exec();
    });
    connect(CgcCpf, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty()) {
            MostraCliente->clear();
            esvaziaGrid();
        }
    });
}

void TFPesqCheques::esvaziaGrid()
{
    m_linhas = 0;
    GridCheques->setRowCount(1);
    GridCheques->clearContents();
}

bool TFPesqCheques::confereDocumento(QString *digitos)
{
    const DocumentoCheque d = FVerificaDocumentoCheque(*CnCorvane(), CgcCpf->text());
    if (!shell::mostraRecusa(this, d)) {
        btLimparClick();
        return false;
    }
    MostraCliente->setText(d.cliente);
    CgcCpf->setText(d.mascarado);
    if (digitos)
        *digitos = d.digitos;
    return true;
}

void TFPesqCheques::adiciona(const ChequeAberto &c, bool primeiraDaFilial, const QString &oculto)
{
    // The empty grid keeps one blank row under its titles; the first cheque takes it.
    const int linha = m_linhas++;
    GridCheques->setRowCount(std::max(1, m_linhas));
    const QStringList v = {primeiraDaFilial ? c.codEmpresa + QStringLiteral(" - ") + c.nomeEmpresa
                                            : QString(),
                           c.codBanco + QStringLiteral(" - ") + c.nomeBanco,
                           c.codAgen,
                           c.conta,
                           c.numCheque,
                           c.valor.texto(2, QLatin1Char(',')),
                           c.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                           c.entrada.toString(QStringLiteral("dd/MM/yyyy")),
                           c.historico,
                           oculto};
    const bool devolvido = oculto == u"S";
    for (int i = 0; i < v.size(); ++i) {
        auto *item = new QTableWidgetItem(v[i]);
        if (devolvido)
            item->setForeground(Qt::red);
        GridCheques->setItem(linha, i, item);
    }
}

void TFPesqCheques::progresso()
{
    m_pontos = m_pontos % 5 + 1;
    Painel0->setText(QStringLiteral(" Processando") + QString(m_pontos, QLatin1Char('.')));
    QApplication::processEvents();
}

void TFPesqCheques::btPesqLocalClick()
{
    esvaziaGrid();
    const QString comoDigitado = CgcCpf->text().trimmed();
    QString digitos;
    if (!confereDocumento(&digitos))
        return;
    const auto cheques =
        FPesquisaChequesLocal(*CnCorvane(), shell::globais().CodEmpresaAtual, comoDigitado, digitos);
    if (cheques.empty()) {
        informa(QStringLiteral("Não há cheques predatados em aberto!"));
        btLimparClick();
        return;
    }
    MostraCliente->setText(QStringLiteral("Sacado.: ") + cheques.front().sacado);
    QString filial;
    for (const ChequeAberto &c : cheques) {
        adiciona(c, c.codEmpresa != filial, c.chDevolvido);
        filial = c.codEmpresa;
        progresso();
    }
    Painel0->clear();
    Painel1->clear();
}

void TFPesqCheques::habilitaBotoes(bool habilitados)
{
    for (QPushButton *b : {btPesqLocal, btPesqFiliais, btConfig, btLimpar, btSair})
        b->setEnabled(habilitados);
    btParar->setVisible(!habilitados);
}

bool TFPesqCheques::cancelou()
{
    QApplication::processEvents();
    if (!m_cancelada)
        return false;
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja cancelar a consulta?"))) {
        m_cancelada = false;
        return false;
    }
    return true;
}

void TFPesqCheques::btPesqFiliaisClick()
{
    m_cancelada = false;
    esvaziaGrid();
    QString digitos;
    if (!confereDocumento(&digitos))
        return;
    // Its refusal comes before the search starts.
    const CredenciaisFiliais credenciais =
        FCredenciaisFiliais(shell::globais().DiretorioExecutavel, CnCorvane()->parametros());
    m_buscando = true;
    habilitaBotoes(false);
    const ResultadoPesquisaFiliais r = FPesquisaChequesFiliais(
        *CnCorvane(), shell::globais().CodEmpresaAtual, digitos, credenciais, [this] { return cancelou(); },
        [this](const QString &t) {
            Painel1->setText(t);
            progresso();
        });
    m_buscando = false;
    if (r.cancelada) {
        btLimparClick();
        return;
    }
    if (!r.cheques.empty())
        MostraCliente->setText(QStringLiteral("Sacado.: ") + r.cheques.front().sacado);
    QString filial;
    for (const ChequeAberto &c : r.cheques) {
        // The branch search keeps returned cheques red as the local one does.
        adiciona(c, c.codEmpresa != filial, c.chDevolvido);
        filial = c.codEmpresa;
    }
    if (!r.falhas.isEmpty())
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"),
                              FMensagemFalhasFiliais(r.falhas));
    Painel0->clear();
    Painel1->clear();
    habilitaBotoes(true);
}

void TFPesqCheques::btLimparClick()
{
    CgcCpf->clear();
    MostraCliente->clear();
    esvaziaGrid();
    Painel0->clear();
    Painel1->clear();
    m_buscando = false;
    habilitaBotoes(true);
    CgcCpf->setFocus();
}

bool TFPesqCheques::FTeclaEsc(int &tecla)
{
    if (m_buscando)
        return true;
    if (!CgcCpf->text().trimmed().isEmpty()) {
        btLimparClick();
        return true;
    }
    return TFrmChildBasico::FTeclaEsc(tecla);
}

bool TFPesqCheques::FTeclaEnter(int &tecla)
{
    // Leaving the document with Enter checks and masks it.
    if (QApplication::focusWidget() == CgcCpf && !m_buscando && !confereDocumento(nullptr))
        return true;
    return TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFPesqCheques::FPodeFechar(int &)
{
    return !m_buscando;
}

TFConfigIP::TFConfigIP(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FConfigIP"));
    setWindowTitle(QStringLiteral("Configurações do IP das Filiais"));
    const auto filiais = FCaminhosFiliais(conexao);
    GridFiliais = new QTableWidget(int(filiais.size()), 2, this);
    GridFiliais->setHorizontalHeaderLabels({QStringLiteral("Filial"), QStringLiteral("Path")});
    GridFiliais->setColumnWidth(0, 182);
    GridFiliais->setColumnWidth(1, 376);
    for (int i = 0; i < int(filiais.size()); ++i) {
        auto *f = new QTableWidgetItem(filiais[std::size_t(i)].codEmpresa + QStringLiteral(" - ") +
                                       filiais[std::size_t(i)].nomeEmpresa);
        f->setFlags(f->flags() & ~Qt::ItemIsEditable);
        GridFiliais->setItem(i, 0, f);
        GridFiliais->setItem(i, 1, new QTableWidgetItem(filiais[std::size_t(i)].path));
    }
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto *v = new QVBoxLayout(this);
    v->addWidget(GridFiliais);
    v->addLayout(botoes);
    resize(620, 320);
    connect(ok, &QPushButton::clicked, this, &TFConfigIP::btOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    new shell::TecladoDialogo(this);
    if (GridFiliais->rowCount() > 0)
        GridFiliais->setCurrentCell(0, 1);
}

void TFConfigIP::btOkClick()
{
    std::vector<CaminhoFilial> v;
    for (int i = 0; i < GridFiliais->rowCount(); ++i) {
        const QString filial = GridFiliais->item(i, 0) ? GridFiliais->item(i, 0)->text() : QString();
        if (filial.trimmed().isEmpty())
            continue;
        v.push_back(
            {filial.left(2), {}, GridFiliais->item(i, 1) ? GridFiliais->item(i, 1)->text() : QString()});
    }
    PGravaCaminhosFiliais(m_conexao, v);
    accept();
}

} // namespace clientes
