#include "purchases/entrada/ui/ControleSerie.h"

#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/ui/GradeDigitavel.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QLineEdit *leitura(QWidget *pai, const char *nome, const QString &texto, int largura)
{
    auto *e = new QLineEdit(texto, pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEnabled(false);
    e->setMinimumWidth(largura);
    return e;
}

QPushButton *botao(QWidget *pai, const char *nome, const char *texto, const char *dica = nullptr)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    return b;
}

} // namespace

TFContSer::TFContSer(db::Conexao &conexao, ChaveEntrada chave, ItemSeriesEntrada item,
                     const std::vector<SerieEntrada> &daEntrada, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_chave(std::move(chave)),
      m_c(std::make_unique<ControleSerieEntrada>(item, daEntrada))
{
    setObjectName(QStringLiteral("FContSer"));
    setWindowTitle(S(kTituloControleSerie));
    const ItemSeriesEntrada &i = m_c->item();
    CodFornec = leitura(this, "CodFornec", i.codFornec.toUpper(), 70);
    NomeFornecedor = leitura(this, "NomeFornecedor", i.nomeFornecedor, 260);
    NumeroNf = leitura(this, "NumeroNf", i.numeroNf, 90);
    CodProd = leitura(this, "CodProd", i.codProd, 70);
    Descricao = leitura(this, "Descricao", i.descricao, 260);

    auto *cab = new QGridLayout;
    cab->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), 0, 0);
    cab->addWidget(CodFornec, 0, 1);
    cab->addWidget(NomeFornecedor, 0, 2);
    cab->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), this), 0, 3);
    cab->addWidget(NumeroNf, 0, 4);
    cab->addWidget(new QLabel(QStringLiteral("Produto"), this), 1, 0);
    cab->addWidget(CodProd, 1, 1);
    cab->addWidget(Descricao, 1, 2, 1, 3);

    SgItens = new GradeDigitavel(0, 1, this);
    SgItens->setObjectName(QStringLiteral("SgItens"));
    SgItens->setHorizontalHeaderLabels({QStringLiteral("Nº Série")});
    SgItens->horizontalHeader()->setStretchLastSection(true);
    SgItens->setMinimumHeight(220);
    SgItens->aoEnter = [this] { enterNaGrade(); };
    SgItens->aoTecla = [this](int t) { return teclaNaGrade(t); };
    SgItens->podeEditar = [this](int linha, int) {
        if (!m_c->editavel())
            return false;
        if (m_c->bloqueada(linha)) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, S(kMsgSerieNaoAlterar));
            return false;
        }
        return true;
    };
    connect(SgItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (!m_mostrando)
            m_c->defineTexto(it->row(), it->text());
    });

    GbNumeracao = new QGroupBox(QStringLiteral("Numeração Automática"), this);
    EdtNumIni = new QLineEdit(GbNumeracao);
    EdtNumIni->setObjectName(QStringLiteral("EdtNumIni"));
    EdtNumIni->setMaxLength(16);
    EdtNumFim = new QLineEdit(GbNumeracao);
    EdtNumFim->setObjectName(QStringLiteral("EdtNumFim"));
    EdtNumFim->setMaxLength(16);
    BtNumSerie = botao(GbNumeracao, "BtNumSerie", "&Numerar");
    auto *num = new QHBoxLayout(GbNumeracao);
    num->addWidget(new QLabel(QStringLiteral("Início"), GbNumeracao));
    num->addWidget(EdtNumIni);
    num->addWidget(new QLabel(QStringLiteral("Fim"), GbNumeracao));
    num->addWidget(EdtNumFim);
    num->addWidget(BtNumSerie);

    BtOk = botao(this, "BtOk", "&OK", "Confirma a inclusão de seríes.");
    BtLimpar = botao(this, "BtLimpar", "&Limpar", "Limpa a tela de inclusão de seríes.");
    BtSair = botao(this, "BtSair", "&Cancelar", "Sai desta rotina e retorna ao menu.");
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(GbNumeracao, 1);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtSair);

    auto *nota1 = new QLabel(S(kNotaIncluirSeries), this);
    auto *nota2 = new QLabel(S(kNotaExcluirSeries), this);
    for (QLabel *n : {nota1, nota2})
        n->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cab);
    layout->addWidget(SgItens, 1);
    layout->addWidget(nota1);
    layout->addWidget(nota2);
    layout->addLayout(botoes);

    connect(BtNumSerie, &QPushButton::clicked, this, &TFContSer::BtNumSerieClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFContSer::BtLimparClick);
    connect(BtOk, &QPushButton::clicked, this, &TFContSer::BtOkClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->livre(SgItens);
    mostra();
    resize(620, 520);
    SgItens->setFocus();
    SgItens->setCurrentCell(0, 0);
}

TFContSer::~TFContSer() = default;

std::optional<SeriesConfirmadas> TFContSer::FExecuta(QWidget *pai, db::Conexao &conexao,
                                                     const ChaveEntrada &chave, const ItemSeriesEntrada &item,
                                                     const std::vector<SerieEntrada> &daEntrada)
{
    TFContSer d(conexao, chave, item, daEntrada, pai);
    d.exec();
    return d.confirmadas();
}

void TFContSer::mostra()
{
    m_mostrando = true;
    const QStringList &l = m_c->linhas();
    SgItens->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        auto *it = new QTableWidgetItem(l[i]);
        if (!m_c->editavel() || m_c->bloqueada(i))
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        SgItens->setItem(i, 0, it);
    }
    m_mostrando = false;
    GbNumeracao->setEnabled(m_c->numeracaoHabilitada());
    if (m_c->limpaNumeracao || !m_c->numeracaoHabilitada()) {
        EdtNumIni->clear();
        EdtNumFim->clear();
    }
}

void TFContSer::aplicaFoco()
{
    if (m_c->cursor >= 0 && m_c->cursor < SgItens->rowCount())
        SgItens->setCurrentCell(m_c->cursor, 0);
    if (m_c->foco == QLatin1String("BtOk"))
        BtOk->setFocus();
    else if (m_c->foco == QLatin1String("EdtNumIni"))
        EdtNumIni->setFocus();
    else if (m_c->foco == QLatin1String("BtNumSerie"))
        (GbNumeracao->isEnabled() ? static_cast<QWidget *>(EdtNumIni) : BtOk)->setFocus();
    else
        SgItens->setFocus();
    m_c->foco.clear();
}

void TFContSer::enterNaGrade()
{
    const int linha = std::max(0, SgItens->currentRow());
    const shell::Recusa r = m_c->enter(linha);
    mostra();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        SgItens->setCurrentCell(m_c->cursor, 0);
        SgItens->setFocus();
        return;
    }
    if (m_c->saiDaGrade)
        aplicaFoco();
    else
        SgItens->setCurrentCell(m_c->cursor, 0);
}

bool TFContSer::teclaNaGrade(int tecla)
{
    const int linha = std::max(0, SgItens->currentRow());
    if (tecla == Qt::Key_Insert) {
        if (m_c->insere()) {
            mostra();
            SgItens->setCurrentCell(m_c->cursor, 0);
        }
        return true;
    }
    if (tecla == Qt::Key_Delete) {
        const shell::Recusa r = m_c->podeExcluir(linha);
        if (!r.perguntaSimNao) {
            shell::mostraRecusa(this, r);
            return true;
        }
        if (shell::confirma(QStringLiteral("Confirmação"), r.texto)) {
            m_c->exclui(linha);
            mostra();
            SgItens->setCurrentCell(m_c->cursor, 0);
        }
        return true;
    }
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_PageUp ||
        tecla == Qt::Key_PageDown) {
        if (!m_c->linhas().value(linha).trimmed().isEmpty()) {
            const shell::Recusa r = m_c->enter(linha, false);
            if (r.recusada()) {
                mostra();
                shell::mostraRecusa(this, r);
                SgItens->setCurrentCell(linha, 0);
                return true;
            }
        }
    }
    return false;
}

void TFContSer::keyReleaseEvent(QKeyEvent *evento)
{
    m_c->atualizaNumeracao();
    GbNumeracao->setEnabled(m_c->numeracaoHabilitada());
    QDialog::keyReleaseEvent(evento);
}

void TFContSer::BtNumSerieClick()
{
    m_c->cursor = std::max(0, SgItens->currentRow());
    const shell::Recusa r = m_c->BtNumSerieClick(EdtNumIni->text(), EdtNumFim->text());
    mostra();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        if (m_c->limpaNumeracao) {
            EdtNumIni->clear();
            EdtNumFim->clear();
        }
        aplicaFoco();
        return;
    }
    aplicaFoco();
}

void TFContSer::BtLimparClick()
{
    m_c->BtLimparClick();
    mostra();
    aplicaFoco();
}

void TFContSer::BtOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const shell::Recusa r = m_c->BtOkClick(m_cx, m_chave);
    QApplication::restoreOverrideCursor();
    mostra();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        aplicaFoco();
        return;
    }
    m_confirmadas = m_c->PSalvaNumSer();
    accept();
}

} // namespace compras
