#include "printing/ui/EtqPro.h"

#include "printing/ConfiguracaoImpressao.h"
#include "printing/EmissaoEtiquetasProduto.h"
#include "printing/Etiquetas.h"
#include "printing/EtiquetasMatriciais.h"
#include "printing/PrintFast.h"
#include "printing/ui/ImprimirEtiqueta.h"
#include "printing/ui/TabEtqConfig.h"
#include "printing/ui/TelaImp.h"
#include "shell/ErroNegocio.h"
#include "shell/FormatoNumero.h"
#include "shell/Funcoes.h"
#include "shell/Mensagens.h"
#include "shell/db/Conexao.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace impressao {

namespace {
const QString kAtencao = QStringLiteral("Atenção");
void avisa(const QString &t)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kAtencao, t);
}
const QString kMarca = QStringLiteral(".");
constexpr int kPersonalizado = 8;

QString texto(const QTableWidget *g, int l, int c)
{
    const QTableWidgetItem *i = g->item(l, c);
    return i ? i->text() : QString();
}
void poe(QTableWidget *g, int l, int c, const QString &t)
{
    auto *i = new QTableWidgetItem(t);
    if (c == 0)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(l, c, i);
}
} // namespace

TFEtqPro::TFEtqPro(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Emissão de Etiquetas de Produtos"));
    auto *raiz = new QVBoxLayout(this);
    auto *gbTipo = new QGroupBox(QStringLiteral(" Tipo de Impressora "), this);
    auto *gt = new QGridLayout(gbTipo);
    TipoImpressora = new QButtonGroup(this);
    const QStringList tipos{QStringLiteral("Matricial"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo1"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo2"),
                            QStringLiteral("DeskJet Cód + Preço"),
                            QStringLiteral("DeskJet"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo3"),
                            QStringLiteral("Matricial (Código de Barra)"),
                            QStringLiteral("DeskJet (Código de Barra) Modelo4"),
                            QStringLiteral("Personalizado"),
                            QStringLiteral("Personalizada KVZ(Rave)")};
    for (int i = 0; i < tipos.size(); ++i) {
        auto *r = new QRadioButton(tipos[i], gbTipo);
        // The inkjet designs are not drawn yet, and the external design file cannot be read.
        r->setEnabled(i == 0 || i == kPersonalizado);
        r->setVisible(i != 9);
        TipoImpressora->addButton(r, i);
        gt->addWidget(r, i / 3, i % 3);
    }
    TipoImpressora->button(0)->setChecked(true);
    raiz->addWidget(gbTipo);

    auto *filtro = new QGridLayout;
    RdOrdem = new QButtonGroup(this);
    auto *alfa = new QRadioButton(QStringLiteral("&Alfabética"), this);
    auto *num = new QRadioButton(QStringLiteral("N&umérica"), this);
    RdOrdem->addButton(alfa, 0);
    RdOrdem->addButton(num, 1);
    alfa->setChecked(true);
    ProdutoInic = new QLineEdit(this);
    ProdutoFim = new QLineEdit(this);
    for (QLineEdit *e : {ProdutoInic, ProdutoFim})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    NumeroEtiquetas = new QSpinBox(this);
    NumeroEtiquetas->setRange(0, 99);
    NumeroEtiquetas->setValue(1);
    NumSaltarEtq = new QSpinBox(this);
    NumSaltarEtq->setRange(0, 999);
    filtro->addWidget(alfa, 0, 0);
    filtro->addWidget(num, 0, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Produto inicial"), this), 1, 0);
    filtro->addWidget(ProdutoInic, 1, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Produto final"), this), 1, 2);
    filtro->addWidget(ProdutoFim, 1, 3);
    filtro->addWidget(new QLabel(QStringLiteral("Nº Etiquetas"), this), 2, 0);
    filtro->addWidget(NumeroEtiquetas, 2, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Saltar quantas etiquetas?"), this), 2, 2);
    filtro->addWidget(NumSaltarEtq, 2, 3);
    raiz->addLayout(filtro);

    PnConfig = new QWidget(this);
    auto *pc = new QHBoxLayout(PnConfig);
    CodEtiq = new QLineEdit(PnConfig);
    CodEtiq->setMaxLength(3);
    BtConfigurar = new QPushButton(QStringLiteral("&Configurar"), PnConfig);
    pc->addWidget(new QLabel(QStringLiteral("Etiqueta"), PnConfig));
    pc->addWidget(CodEtiq);
    pc->addWidget(BtConfigurar);
    PnConfig->setVisible(false);
    raiz->addWidget(PnConfig);
    connect(TipoImpressora, &QButtonGroup::idClicked, this, [this](int id) {
        PnConfig->setVisible(id == kPersonalizado);
        tituloGrade();
    });
    connect(BtConfigurar, &QPushButton::clicked, this, [this] { BtConfigurarClick(); });

    GridProd = new QTableWidget(this);
    GridProd->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(GridProd);
    connect(GridProd, &QTableWidget::cellClicked, this, [this](int l, int c) {
        if (c == ColMarca)
            alternaMarca(l);
    });

    auto *botoes = new QHBoxLayout;
    BtProcessa = new QPushButton(QStringLiteral("&Processar Filtro"), this);
    BtImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtNovo = new QPushButton(QStringLiteral("&Novo Relatório"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {BtProcessa, BtImprimir, BtNovo, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    connect(BtProcessa, &QPushButton::clicked, this, [this] { BtProcessaFiltroClick(); });
    connect(BtImprimir, &QPushButton::clicked, this, [this] { BtImprimirClick(); });
    connect(BtNovo, &QPushButton::clicked, this, [this] { BtNovoRelatorioClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    BtImprimir->setEnabled(false);
    tituloGrade();
}

int TFEtqPro::tipo() const
{
    return TipoImpressora->checkedId();
}

int TFEtqPro::colunaQuantidade() const
{
    return GridProd->columnCount() - 1;
}

void TFEtqPro::tituloGrade()
{
    GridProd->clear();
    GridProd->setRowCount(0);
    QStringList titulos{QString()};
    if (tipo() == kPersonalizado) {
        if (const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3)))
            titulos << camposDoComando(l->comando);
    } else {
        titulos << QStringLiteral("Produto") << QStringLiteral("Descricao") << QStringLiteral("Unid");
    }
    titulos << QStringLiteral("Nº Etq.");
    GridProd->setColumnCount(int(titulos.size()));
    GridProd->setHorizontalHeaderLabels(titulos);
}

void TFEtqPro::trancaTipo(bool sim)
{
    for (QAbstractButton *b : TipoImpressora->buttons())
        b->setEnabled(!sim && (TipoImpressora->id(b) == 0 || TipoImpressora->id(b) == kPersonalizado));
    PnConfig->setEnabled(!sim);
    BtImprimir->setEnabled(sim);
}

void TFEtqPro::BtProcessaFiltroClick()
{
    if (NumeroEtiquetas->value() == 0)
        NumeroEtiquetas->setValue(1);
    if (tipo() == kPersonalizado) {
        if (CodEtiq->text().trimmed().isEmpty()) {
            avisa(QStringLiteral("Selecione uma etiqueta personalizada."));
            return;
        }
        tituloGrade();
        if (!PPreencheGradePersonalizada())
            return;
    } else {
        tituloGrade();
        try {
            PPreencheGradeFiltro();
        } catch (const shell::ErroNegocio &e) {
            avisa(e.texto());
            return;
        }
    }
    if (GridProd->rowCount() == 0) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, kAtencao,
                              QStringLiteral("Nenhum registro foi selecionado!"));
        BtNovoRelatorioClick();
        return;
    }
    trancaTipo(true);
}

void TFEtqPro::PPreencheGradeFiltro()
{
    FiltroEtiquetaProduto f;
    f.numerica = RdOrdem->checkedId() == 1;
    f.inicio = ProdutoInic->text().trimmed();
    f.fim = ProdutoFim->text().trimmed();
    const auto produtos = FAbreProdutos(m_conexao, f);
    GridProd->setRowCount(int(produtos.size()));
    for (int i = 0; i < int(produtos.size()); ++i) {
        const ProdutoEtiqueta &p = produtos[std::size_t(i)];
        poe(GridProd, i, ColMarca, kMarca);
        poe(GridProd, i, ColProduto, p.codProd);
        poe(GridProd, i, ColDescricao, p.descricao);
        poe(GridProd, i, ColUnidade, p.unidade);
        poe(GridProd, i, ColQuantidade, QString::number(NumeroEtiquetas->value()));
    }
}

bool TFEtqPro::PPreencheGradePersonalizada()
{
    const auto l = carregaEtiqueta(m_conexao, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3));
    if (!l) {
        avisa(QStringLiteral("Etiqueta não cadastrada!"));
        return false;
    }
    if (l->comando.trimmed().isEmpty()) {
        avisa(QStringLiteral("Selecione uma etiqueta já cadastrada ou a cadastre!"));
        return false;
    }
    // The stored command is run only as checked; the range is applied to its product code.
    const db::Resultado r = executaComandoEtiqueta(m_conexao, l->comando);
    const QString ini = ProdutoInic->text().trimmed(), fim = ProdutoFim->text().trimmed();
    const bool numerica = RdOrdem->checkedId() == 1;
    int linha = 0;
    for (const db::Linha &x : r) {
        const int iCod = x.colunas().indice(u"CODPROD");
        if (numerica && iCod >= 0) {
            const QString cod = db::paraTexto(x.valor(iCod)).trimmed();
            if ((!ini.isEmpty() && cod < shell::FZeroEsquerda(ini, 6)) ||
                (!fim.isEmpty() && cod > shell::FZeroEsquerda(fim, 6)))
                continue;
        }
        GridProd->insertRow(linha);
        poe(GridProd, linha, ColMarca, kMarca);
        for (int c = 0; c < x.quantidade(); ++c) {
            const db::Valor &v = x.valor(c);
            QString t = db::paraTexto(v);
            if (std::holds_alternative<double>(v) || std::holds_alternative<Decimal>(v))
                t = shell::formataMascara(l->mascara.trimmed(), db::paraDecimal(v));
            poe(GridProd, linha, c + 1, t);
        }
        poe(GridProd, linha, colunaQuantidade(), QString::number(NumeroEtiquetas->value()));
        ++linha;
    }
    return true;
}

void TFEtqPro::alternaMarca(int linha)
{
    if (texto(GridProd, linha, 1).trimmed().isEmpty())
        return;
    poe(GridProd, linha, ColMarca, texto(GridProd, linha, ColMarca) == kMarca ? QString() : kMarca);
}

void TFEtqPro::PValidaCelula(int linha, int coluna)
{
    if (tipo() == kPersonalizado)
        return;
    if (coluna == ColProduto) {
        const ValidacaoProduto v = FValidaProdutoGrade(m_conexao, texto(GridProd, linha, ColProduto));
        if (!v.produto) {
            avisa(v.mensagem);
            for (int c = 0; c < GridProd->columnCount(); ++c)
                poe(GridProd, linha, c, QString());
            return;
        }
        poe(GridProd, linha, ColProduto, v.produto->codProd);
        poe(GridProd, linha, ColDescricao, v.produto->descricao);
        poe(GridProd, linha, ColUnidade, v.produto->unidade);
        poe(GridProd, linha, ColQuantidade, QString::number(std::max(1, NumeroEtiquetas->value())));
    } else if (coluna == ColQuantidade) {
        const QString erro = validaQuantidadeEtiquetas(texto(GridProd, linha, ColQuantidade));
        if (!erro.isEmpty()) {
            avisa(erro);
            if (erro.contains(QLatin1String("maior")))
                poe(GridProd, linha, ColQuantidade, QString::number(std::max(1, NumeroEtiquetas->value())));
            return;
        }
        if (linha == GridProd->rowCount() - 1 && !texto(GridProd, linha, ColProduto).isEmpty()) {
            poe(GridProd, linha, ColMarca, kMarca);
            GridProd->insertRow(GridProd->rowCount());
            BtImprimir->setEnabled(true);
        }
    }
}

std::vector<std::pair<QString, int>> TFEtqPro::produtosMarcados() const
{
    std::vector<std::pair<QString, int>> r;
    for (int i = 0; i < GridProd->rowCount(); ++i)
        if (texto(GridProd, i, ColMarca) == kMarca && !texto(GridProd, i, ColProduto).isEmpty())
            r.emplace_back(texto(GridProd, i, ColProduto), texto(GridProd, i, colunaQuantidade()).toInt());
    return r;
}

std::vector<ItemEtiqueta> TFEtqPro::itensMarcados() const
{
    std::vector<ItemEtiqueta> r;
    for (int i = 0; i < GridProd->rowCount(); ++i) {
        ItemEtiqueta it;
        it.marcado = texto(GridProd, i, ColMarca) == kMarca;
        for (int c = 1; c < colunaQuantidade(); ++c)
            it.valores << texto(GridProd, i, c);
        it.quantidade = texto(GridProd, i, colunaQuantidade()).toInt();
        r.push_back(it);
    }
    return r;
}

void TFEtqPro::BtNovoRelatorioClick()
{
    ProdutoInic->clear();
    ProdutoFim->clear();
    NumeroEtiquetas->setValue(1);
    NumSaltarEtq->setValue(0);
    tituloGrade();
    trancaTipo(false);
}

void TFEtqPro::BtConfigurarClick()
{
    TFTabEtqConfig f(m_conexao, this);
    f.FormShow();
    if (!CodEtiq->text().trimmed().isEmpty()) {
        // Opens the chosen layout for alteration.
        f.CodEtiq->setText(CodEtiq->text().trimmed());
        f.ModoEtiqueta = QStringLiteral("A");
        if (f.FValidaCodEtiq()) {
            for (QPushButton *b : {f.BtInc, f.BtAlt, f.BtExc, f.BtCons, f.BtPesq})
                b->setEnabled(false);
            f.BtOk->setEnabled(true);
            f.BtCancel->setEnabled(true);
        }
    }
    f.exec();
}

void TFEtqPro::PInsereLinha()
{
    GridProd->insertRow(GridProd->rowCount());
}

void TFEtqPro::PExcluiLinha(int linha)
{
    if (linha < 0 || linha >= GridProd->rowCount() ||
        !shell::confirma(kAtencao, QStringLiteral("Confirma exclusão do item?")))
        return;
    GridProd->removeRow(linha);
    if (GridProd->rowCount() == 0)
        GridProd->insertRow(0); // at least one empty row
}

void TFEtqPro::keyPressEvent(QKeyEvent *e)
{
    if (focusWidget() == GridProd && tipo() != kPersonalizado) {
        if (e->key() == Qt::Key_Insert) {
            PInsereLinha();
            return;
        }
        if (e->key() == Qt::Key_Delete) {
            PExcluiLinha(GridProd->currentRow());
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            PValidaCelula(GridProd->currentRow(), GridProd->currentColumn());
            return;
        }
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFEtqPro::BtImprimirClick()
{
    if (tipo() == kPersonalizado) {
        std::vector<ItemEtiqueta> itens = itensMarcados();
        TFImprimirEtiqueta::PImprimeEtiquetas(
            m_conexao, itens, shell::FZeroEsquerda(CodEtiq->text().trimmed(), 3), NumSaltarEtq->value());
        accept();
        return;
    }
    TTelaImp *tela = TelaImp();
    tela->Relatorio = QStringLiteral("FEtqPro");
    tela->exec();
    if (globaisImpressao().OpcaoImpressao == QLatin1String("C")) {
        BtNovoRelatorioClick();
        return;
    }
    TPrintFast pf;
    if (PImprimeEtiquetasProdutos(m_conexao, pf, produtosMarcados(), NumSaltarEtq->value()))
        accept();
}

} // namespace impressao
