#include "CaixaCentralizado.h"

#include "printing/ui/RelatoriosTexto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/NiveisAcesso.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace posto {

using shell::mostraMensagem;
using shell::TipoMensagem;

namespace {

const char *const kRotulosValores[] = {"Valor Abertura em Dinheiro",   "Valor Abertura em Cheques a Vista",
                                       "Valor Depositado - Crédito",   "Valor Depositado - Débito",
                                       "Valor Fechamento em Dinheiro", "Valor Fechamento em Cheques a Vista",
                                       "Valor em Vales Fretes"};
const char *const kNomesValores[] = {"VlrDinhAbert", "VlrCheqAbert", "VlrDepCredito", "VlrDepDebito",
                                     "VlrDinhFech",  "VlrCheqFech",  "VlrVlFretes"};

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

} // namespace

TFConfigCxaCentr::TFConfigCxaCentr(db::Conexao &conexao, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_empresa(shell::sessaoAtual().CodEmpresaAtual),
      m_dia(shell::sessaoAtual().dataMovimento())
{
    setObjectName(QStringLiteral("FConfigCxaCentr"));
    setWindowTitle(QStringLiteral("Configuração do Caixa Centralizado"));
    setModal(true);
    auto *raiz = new QVBoxLayout(this);
    auto *paginas = new QTabWidget(this);
    raiz->addWidget(paginas);

    auto *dia = new QWidget(paginas);
    auto *form = new QFormLayout(dia);
    DataMov = new QLineEdit(m_dia.toString(QStringLiteral("dd/MM/yyyy")), dia);
    DataMov->setObjectName(QStringLiteral("DataMov"));
    DataMov->setEnabled(false);
    DataMov->setFixedWidth(DataMov->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    form->addRow(QStringLiteral("Data do Movimento"), DataMov);
    const std::optional<ValoresDiaCaixa> lidos = FLeValoresDia(conexao, m_empresa, m_dia);
    const ValoresDiaCaixa v = lidos.value_or(ValoresDiaCaixa{});
    const Decimal atuais[] = {v.dinhAbert, v.cheqAbert, v.depCredito, v.depDebito,
                              v.dinhFech,  v.cheqFech,  v.valFretes};
    for (std::size_t i = 0; i < std::size(kRotulosValores); ++i) {
        auto *e = new QLineEdit(valorTexto(atuais[i]), dia);
        e->setObjectName(QString::fromLatin1(kNomesValores[i]));
        e->setAlignment(Qt::AlignRight);
        e->setMaxLength(16);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16);
        form->addRow(QString::fromUtf8(kRotulosValores[i]), e);
        Valores.push_back(e);
    }
    paginas->addTab(dia, QStringLiteral("Movimentação do Dia"));

    auto *funcoes = new QWidget(paginas);
    auto *f2 = new QFormLayout(funcoes);
    CbFuncoes = new QComboBox(funcoes);
    CbFuncoes->setObjectName(QStringLiteral("CbFuncoes"));
    CbFuncoes->addItems(
        {QStringLiteral("(Nenhum)"), QStringLiteral("RECEBIMENTOS"), QStringLiteral("PAGAMENTOS")});
    CbConteudo = new QComboBox(funcoes);
    CbConteudo->setObjectName(QStringLiteral("CbConteudo"));
    CbConteudo->setMinimumContentsLength(26);
    ListaContaCx = new QListWidget(funcoes);
    ListaContaCx->setObjectName(QStringLiteral("ListaContaCx"));
    ListaContaCx->setMinimumSize(420, 260);
    f2->addRow(QStringLiteral("Função"), CbFuncoes);
    f2->addRow(QStringLiteral("Conteúdo:"), CbConteudo);
    f2->addRow(QStringLiteral("Contas Caixa"), ListaContaCx);
    paginas->addTab(funcoes, QStringLiteral("Configuração das Funções"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    m_copia = FAtribuicoesCaixa(conexao, m_empresa);
    m_contas = FContasLancaveis(conexao);
    connect(CbFuncoes, &QComboBox::currentIndexChanged, this, [this] { PMontaConteudo(); });
    connect(CbConteudo, &QComboBox::currentIndexChanged, this, [this] { PMostraContaCx(); });
    connect(ListaContaCx, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *i) { marcaConta(ListaContaCx->row(i)); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Saving writes the day: a user who may only look gets no Ok.
    QString nivel;
    shell::FNivelAcesso(this, nivel);
    BtOk->setEnabled(nivel >= QStringLiteral("2"));
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->livre(ListaContaCx);
    CbFuncoes->setCurrentIndex(FuncaoRecebimentos);
}

void TFConfigCxaCentr::PMontaConteudo()
{
    const QSignalBlocker b(CbConteudo);
    CbConteudo->clear();
    CbConteudo->addItems(FConteudosDaFuncao(CbFuncoes->currentIndex()));
    // The first content of the function; "(Nenhum)" has none.
    CbConteudo->setCurrentIndex(CbConteudo->count() > 1 ? 1 : 0);
    PMostraContaCx();
}

void TFConfigCxaCentr::PMostraContaCx()
{
    m_preenchendo = true;
    ListaContaCx->clear();
    const int funcao = CbFuncoes->currentIndex(), conteudo = CbConteudo->currentIndex();
    if (funcao > 0 && conteudo > 0)
        for (const ContaCaixa &c : m_contas) {
            auto *i = new QListWidgetItem(c.texto(), ListaContaCx);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            const bool marcada = std::find(m_copia.begin(), m_copia.end(),
                                           AtribuicaoConta{funcao, conteudo, c.conta}) != m_copia.end();
            i->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
        }
    m_preenchendo = false;
}

void TFConfigCxaCentr::marcaConta(int linha)
{
    if (m_preenchendo || linha < 0 || linha >= int(m_contas.size()))
        return;
    const AtribuicaoConta a{CbFuncoes->currentIndex(), CbConteudo->currentIndex(),
                            m_contas[std::size_t(linha)].conta};
    std::erase(m_copia, a);
    if (ListaContaCx->item(linha)->checkState() == Qt::Checked)
        m_copia.push_back(a);
}

void TFConfigCxaCentr::BtOkClick()
{
    ValoresDiaCaixa v;
    Decimal *campos[] = {&v.dinhAbert, &v.cheqAbert, &v.depCredito, &v.depDebito,
                         &v.dinhFech,  &v.cheqFech,  &v.valFretes};
    for (std::size_t i = 0; i < Valores.size(); ++i) {
        const std::optional<Decimal> n = Valores[i]->text().trimmed().isEmpty()
                                             ? std::optional<Decimal>(Decimal())
                                             : shell::FLeNumeroDigitado(Valores[i]->text(), 2);
        if (!n) {
            mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                           QString::fromUtf8(kRotulosValores[i]) + QStringLiteral(" inválido!"));
            Valores[i]->setFocus();
            return;
        }
        *campos[i] = *n;
    }
    try {
        PGravaCaixaCentralizado(m_conexao, m_empresa, m_dia, v, m_copia);
    } catch (const shell::ErroNegocio &e) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return;
    }
    accept();
}

bool TFConfigCxaCentr::FConfigura(db::Conexao &conexao, QWidget *pai)
{
    TFConfigCxaCentr d(conexao, pai);
    return d.exec() == QDialog::Accepted;
}

TFCaixaCentr::TFCaixaCentr(QWidget *parent) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FCaixaCentr"));
    setWindowTitle(QStringLiteral("Caixa Centralizado"));
    auto *raiz = new QVBoxLayout(this);
    MemoCxCentralizado = new QPlainTextEdit(this);
    MemoCxCentralizado->setObjectName(QStringLiteral("MemoCxCentralizado"));
    MemoCxCentralizado->setReadOnly(true);
    MemoCxCentralizado->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    MemoCxCentralizado->setFont(fixa);
    const QFontMetrics fm(fixa);
    // Most of the day's statement in sight at 1366x768, the rest a short scroll away.
    MemoCxCentralizado->setMinimumSize(fm.horizontalAdvance(QString(62, u'0')) + 30, fm.height() * 36);
    raiz->addWidget(MemoCxCentralizado, 1);
    auto *barra = new QHBoxLayout;
    const struct
    {
        QPushButton **botao;
        const char *nome, *legenda;
    } botoes[] = {{&BtConfig, "BtConfig", "C&onfigurar"},
                  {&BtAtualiza, "BtAtualiza", "A&tualizar"},
                  {&BtImprime, "BtImprime", "&Imprimir"},
                  {&BtSalvar, "BtSalvar", "Sa&lvar"},
                  {&BtSair, "BtSair", "&Sair"}};
    barra->addStretch();
    for (const auto &b : botoes) {
        *b.botao = new QPushButton(QString::fromUtf8(b.legenda), this);
        (*b.botao)->setObjectName(QString::fromLatin1(b.nome));
        (*b.botao)->setAutoDefault(false);
        barra->addWidget(*b.botao);
    }
    raiz->addLayout(barra);
    connect(BtConfig, &QPushButton::clicked, this, [this] {
        if (CnCorvane())
            TFConfigCxaCentr::FConfigura(*CnCorvane(), this);
        PMostraCxCentralizado();
    });
    connect(BtAtualiza, &QPushButton::clicked, this, [this] { PMostraCxCentralizado(); });
    connect(BtImprime, &QPushButton::clicked, this, [this] { BtImprimeClick(); });
    connect(BtSalvar, &QPushButton::clicked, this, [this] { BtSalvarClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { fecha(); });
    escolheArquivo = [](QWidget *pai) {
        // The overwrite question is the form's own, as the statement asks it.
        return QFileDialog::getSaveFileName(pai, QStringLiteral("Savar Caixa Centralizado"), QString(),
                                            QStringLiteral("Arquivo de Texto (*.txt)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    resize(sizeHint());
}

void TFCaixaCentr::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    PMostraCxCentralizado();
}

void TFCaixaCentr::PMostraCxCentralizado()
{
    MemoCxCentralizado->clear();
    if (!CnCorvane())
        return;
    const shell::Sessao s = shell::sessaoAtual();
    const QStringList linhas = FMontaCaixaCentralizado(*CnCorvane(), s.CodEmpresaAtual, s.dataMovimento());
    MemoCxCentralizado->setPlainText(linhas.join(u'\n'));
    // A day not configured yet has no statement: the empty box says where it is filled.
    MemoCxCentralizado->setPlaceholderText(
        linhas.isEmpty() ? QStringLiteral("Não há movimento do caixa centralizado em ") +
                               s.dataMovimento().toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(". Informe-o em Configurar.")
                         : QString());
}

void TFCaixaCentr::BtSalvarClick()
{
    QString arquivo = escolheArquivo(this);
    if (arquivo.isEmpty())
        return;
    if (!arquivo.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".txt");
    if (QFile::exists(arquivo) &&
        !shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Arquivo já existe!\rDeseja substituí-lo?")))
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        mostraMensagem(TipoMensagem::Aviso, QStringLiteral("Atenção"),
                       QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(" !"));
        return;
    }
    QTextStream(&f) << MemoCxCentralizado->toPlainText() << '\n';
}

void TFCaixaCentr::BtImprimeClick()
{
    if (!CnCorvane())
        return;
    const QStringList linhas = MemoCxCentralizado->toPlainText().split(u'\n');
    const shell::Sessao s = shell::sessaoAtual();
    impressao::FExecutaRelatorioTexto(
        *CnCorvane(), QStringLiteral("FCaixaCentr"),
        [&](impressao::TPrintFast &pf) { PPreparaImpressaoCaixa(pf, s.NomeFilialAtual, s.TituloSistema); },
        [&](impressao::TPrintFast &pf) { PEscreveCaixaCentralizado(pf, linhas); });
}

} // namespace posto
