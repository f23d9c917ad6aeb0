#include "LayoutImpressaoForm.h"

#include "registers/ui/ControlesCadastro.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/NiveisAcesso.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace cadastros {

namespace {

bool marcado(const QTableWidgetItem *i)
{
    return i && i->checkState() == Qt::Checked;
}

QTableWidgetItem *marca(bool s)
{
    auto *i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    i->setCheckState(s ? Qt::Checked : Qt::Unchecked);
    return i;
}

QString sn(bool s)
{
    return s ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

TFTabLayout::TFTabLayout(db::Conexao &conexao, const std::vector<DescricaoLayout> &layouts,
                         const QString &nome, const QString &titulo, QWidget *parent)
    : shell::TFrmChildBasico(parent), m_conexao(conexao), m_layouts(layouts)
{
    defineConexao(&conexao);
    setObjectName(nome);
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(this);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Layout:"), this));
    Layouts = new QComboBox(this);
    Layouts->setObjectName(QStringLiteral("Layouts"));
    for (const DescricaoLayout &d : m_layouts)
        Layouts->addItem(d.titulo, d.tabela);
    topo->addWidget(Layouts, 1);
    const bool temFilial = std::any_of(m_layouts.begin(), m_layouts.end(),
                                       [](const DescricaoLayout &d) { return d.porFilialSerie; });
    if (temFilial) {
        topo->addWidget(new QLabel(QStringLiteral("Filial:"), this));
        Filial = comboFiliais(m_conexao, this);
        topo->addWidget(Filial);
        topo->addWidget(new QLabel(QStringLiteral("Série:"), this));
        Serie = new QLineEdit(this);
        Serie->setObjectName(QStringLiteral("Serie"));
        Serie->setMaxLength(3);
        Serie->setText(QStringLiteral("1"));
        topo->addWidget(Serie);
        connect(Filial, &QComboBox::currentIndexChanged, this, [this] { carrega(); });
        connect(Serie, &QLineEdit::editingFinished, this, [this] { carrega(); });
    }
    layout->addLayout(topo);

    Grade = new QTableWidget(0, NumColunas, this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels(
        {QStringLiteral("Nome"), QStringLiteral("Impresso"), QStringLiteral("Fixo"), QStringLiteral("Linha"),
         QStringLiteral("Coluna"), QStringLiteral("Tamanho"), QStringLiteral("Decimais"),
         QStringLiteral("Tabela"), QStringLiteral("Campo"), QStringLiteral("Tabela Chave"),
         QStringLiteral("Campo Chave"), QStringLiteral("Rótulo"), QStringLiteral("Tipo"),
         QStringLiteral("Dado Produto"), QStringLiteral("Última Página")});
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grade, 1);

    auto *botoes = new QHBoxLayout;
    const auto botao = [&](QPushButton *&b, const char *texto, const char *nomeBotao) {
        b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nomeBotao));
        botoes->addWidget(b);
    };
    botao(BtIncluir, "&Incluir", "BtIncluir");
    botao(BtExcluir, "&Excluir", "BtExcluir");
    botao(BtAcima, "Para C&ima", "BtAcima");
    botao(BtAbaixo, "Para &Baixo", "BtAbaixo");
    botoes->addStretch();
    botao(BtGravar, "&Gravar", "BtGravar");
    botao(BtFechar, "&Fechar", "BtFechar");
    layout->addLayout(botoes);
    connect(BtIncluir, &QPushButton::clicked, this, [this] { BtIncluirClick(); });
    connect(BtExcluir, &QPushButton::clicked, this, [this] { BtExcluirClick(); });
    connect(BtAcima, &QPushButton::clicked, this, [this] { move(-1); });
    connect(BtAbaixo, &QPushButton::clicked, this, [this] { move(+1); });
    connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
    connect(BtFechar, &QPushButton::clicked, this, [this] { fecha(); });
    connect(Layouts, &QComboBox::currentIndexChanged, this, [this] {
        ajustaFilialSerie();
        carrega();
    });
    ajustaFilialSerie();
    carrega();
}

void TFTabLayout::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    QString nivel;
    shell::FNivelAcesso(this, nivel);
}

const DescricaoLayout &TFTabLayout::layoutAtual() const
{
    return m_layouts.at(std::size_t(std::max(0, Layouts->currentIndex())));
}

void TFTabLayout::ajustaFilialSerie()
{
    if (!Filial)
        return;
    const bool usa = layoutAtual().porFilialSerie;
    Filial->setEnabled(usa);
    Serie->setEnabled(usa);
}

void TFTabLayout::carrega()
{
    const DescricaoLayout &d = layoutAtual();
    ServicoLayout s(m_conexao, d);
    mostra(d.porFilialSerie ? s.carrega(Filial->currentData().toString(), Serie->text().trimmed())
                            : s.carrega());
}

void TFTabLayout::poeLinha(int r, const LinhaLayout &l)
{
    const auto texto = [&](int c, const QString &v) { Grade->setItem(r, c, new QTableWidgetItem(v)); };
    const auto numero = [&](int c, int v) { texto(c, QString::number(v)); };
    texto(ColNome, l.nome);
    Grade->setItem(r, ColImpresso, marca(l.selecionadoImpresso == QLatin1String("S")));
    auto *fixo =
        new QTableWidgetItem(l.fixo == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    fixo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    Grade->setItem(r, ColFixo, fixo);
    numero(ColLinha, l.linha);
    numero(ColColuna, l.coluna);
    numero(ColTamanho, l.tamanho);
    numero(ColDecimais, l.decimais);
    texto(ColTabela, l.tabela);
    texto(ColCampo, l.campo);
    texto(ColTabelaChave, l.tabelaChave);
    texto(ColCampoChave, l.campoChave);
    texto(ColRotulo, l.rotulo);
    texto(ColTipo, l.tipo);
    Grade->setItem(r, ColDadoProduto, marca(l.dadoProduto == QLatin1String("S")));
    Grade->setItem(r, ColUltimaPagina, marca(l.dadoUltimaPagina == QLatin1String("S")));
    // The columns a table does not keep are carried along untouched.
    Grade->item(r, ColNome)
        ->setData(Qt::UserRole,
                  QStringList{l.asteriscosSeNaoUltPagina, l.soImprimeNaPrimeira, l.manterEspacos});
}

void TFTabLayout::mostra(const std::vector<LinhaLayout> &linhas)
{
    Grade->setRowCount(0);
    Grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r)
        poeLinha(r, linhas[std::size_t(r)]);
}

std::vector<LinhaLayout> TFTabLayout::linhas() const
{
    std::vector<LinhaLayout> v;
    const auto texto = [&](int r, int c) {
        const QTableWidgetItem *i = Grade->item(r, c);
        return i ? i->text().trimmed() : QString();
    };
    for (int r = 0; r < Grade->rowCount(); ++r) {
        LinhaLayout l;
        l.posicao = r + 1;
        l.nome = texto(r, ColNome);
        l.selecionadoImpresso = sn(marcado(Grade->item(r, ColImpresso)));
        l.fixo = texto(r, ColFixo);
        const auto numero = [&](int c, int &destino) {
            const QString s = texto(r, c);
            bool este = true;
            destino = s.isEmpty() ? 0 : s.toInt(&este);
            if (!este)
                throw shell::ErroNegocio(QStringLiteral("Valor inválido na coluna \"%1\" da linha %2.")
                                             .arg(Grade->horizontalHeaderItem(c)->text())
                                             .arg(r + 1));
        };
        numero(ColLinha, l.linha);
        numero(ColColuna, l.coluna);
        numero(ColTamanho, l.tamanho);
        numero(ColDecimais, l.decimais);
        l.tabela = texto(r, ColTabela);
        l.campo = texto(r, ColCampo);
        l.tabelaChave = texto(r, ColTabelaChave);
        l.campoChave = texto(r, ColCampoChave);
        l.rotulo = Grade->item(r, ColRotulo) ? Grade->item(r, ColRotulo)->text() : QString();
        l.tipo = texto(r, ColTipo).left(1).toUpper();
        l.dadoProduto = sn(marcado(Grade->item(r, ColDadoProduto)));
        l.dadoUltimaPagina = sn(marcado(Grade->item(r, ColUltimaPagina)));
        if (const QTableWidgetItem *i = Grade->item(r, ColNome)) {
            const QStringList extras = i->data(Qt::UserRole).toStringList();
            if (extras.size() == 3) {
                l.asteriscosSeNaoUltPagina = extras[0];
                l.soImprimeNaPrimeira = extras[1];
                l.manterEspacos = extras[2];
            }
        }
        v.push_back(l);
    }
    return v;
}

void TFTabLayout::BtIncluirClick()
{
    const int r = Grade->currentRow() < 0 ? Grade->rowCount() : Grade->currentRow() + 1;
    Grade->insertRow(r);
    LinhaLayout l;
    l.tipo = QStringLiteral("A");
    l.selecionadoImpresso = QStringLiteral("S");
    poeLinha(r, l);
    Grade->setCurrentCell(r, ColNome);
}

void TFTabLayout::BtExcluirClick()
{
    const int r = Grade->currentRow();
    if (r < 0)
        return;
    const QString nome = Grade->item(r, ColNome) ? Grade->item(r, ColNome)->text() : QString();
    if (layoutAtual().obrigatorias.contains(nome)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("A linha \"%1\" não pode ser excluída.").arg(nome));
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma a exclusão da linha?")))
        return;
    Grade->removeRow(r);
}

void TFTabLayout::move(int sentido)
{
    const int r = Grade->currentRow();
    const int destino = r + sentido;
    if (r < 0 || destino < 0 || destino >= Grade->rowCount())
        return;
    for (int c = 0; c < NumColunas; ++c) {
        QTableWidgetItem *a = Grade->takeItem(r, c);
        QTableWidgetItem *b = Grade->takeItem(destino, c);
        Grade->setItem(r, c, b);
        Grade->setItem(destino, c, a);
    }
    Grade->setCurrentCell(destino, Grade->currentColumn() < 0 ? 0 : Grade->currentColumn());
}

bool TFTabLayout::BtGravarClick()
{
    const DescricaoLayout &d = layoutAtual();
    try {
        ServicoLayout s(m_conexao, d);
        if (d.porFilialSerie) {
            s.grava(linhas(), Filial->currentData().toString(), Serie->text().trimmed());
        } else {
            s.grava(linhas());
        }
    } catch (const shell::ErroNegocio &e) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), e.texto());
        return false;
    }
    carrega();
    return true;
}

TFTabNF::TFTabNF(db::Conexao &conexao, QWidget *parent)
    : TFTabLayout(conexao, layoutsNotaFiscal(), QStringLiteral("FTabNF"),
                  QStringLiteral("Tabulação de Nota Fiscal"), parent)
{
}

TFTabPdv::TFTabPdv(db::Conexao &conexao, QWidget *parent)
    : TFTabLayout(conexao, layoutsPdv(), QStringLiteral("FTabPdv"), QStringLiteral("Tabulação de PDV"),
                  parent)
{
}

} // namespace cadastros
