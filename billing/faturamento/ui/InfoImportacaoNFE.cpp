#include "billing/faturamento/ui/InfoImportacaoNFE.h"

#include "products/ui/LocalizaProduto.h"
#include "registers/AcessoCadastros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"
#include "stock/ui/GradeTeclado.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace faturamento {

namespace {

enum Coluna
{
    ColCodProd = 0,
    ColDescricao,
    ColBaseImposto,
    ColImposto,
    ColDespesas,
    ColImpostoOpFin,
    ColBasePisCofins,
    ColFabricante,
};

const QString kMascaraValor = QStringLiteral("###,##0.00");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QLineEdit *campo(QWidget *pai, const char *nome, int largura, int tamanho = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMinimumWidth(largura);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

// Typing keeps only what `filtro` leaves of the text.
void filtra(QLineEdit *e, QString (*filtro)(const QString &))
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, filtro](const QString &t) {
        const QString f = filtro(t);
        if (f != t) {
            const int pos = std::max(0, e->cursorPosition() - int(t.size() - f.size()));
            e->setText(f);
            e->setCursorPosition(std::min(pos, int(f.size())));
        }
    });
}

QString valorCampo(const Decimal &v)
{
    return v.zero() ? QString() : v.texto(2, QLatin1Char(','));
}

QDate dataDoCampo(const QLineEdit *e)
{
    return QDate::fromString(e->text(), kFormatoData);
}

} // namespace

TFormInfoImportacaoNFE::TFormInfoImportacaoNFE(db::Conexao &conexao, QWidget *parent)
    : QDialog(parent), m_cx(conexao)
{
    setObjectName(QStringLiteral("FormInfoImportacaoNFE"));
    setWindowTitle(QStringLiteral("Declaração de Importação de NF-e"));
    montaTela();
    for (const QString &uf : cadastros::FEstados(m_cx))
        UF->addItem(uf);
    UF->setCurrentIndex(-1);
    habilitaItem(false);
}

void TFormInfoImportacaoNFE::montaTela()
{
    auto *v = new QVBoxLayout(this);

    auto *cab = new QGroupBox(this);
    auto *gc = new QGridLayout(cab);
    DocumentoImportacao = campo(cab, "DocumentoImportacao", 110, kTamanhoNumeroImportacao);
    filtra(DocumentoImportacao, &shell::FSomenteNumeros);
    DataRegistro = campo(cab, "DataRegistro", 90);
    DataDesembaraco = campo(cab, "DataDesembaraco", 90);
    for (QLineEdit *d : {DataRegistro, DataDesembaraco})
        d->setInputMask(QStringLiteral("99/99/9999;_"));
    LocalDesembaraco = campo(cab, "LocalDesembaraco", 300, 60);
    UF = new QComboBox(cab);
    UF->setObjectName(QStringLiteral("UF"));
    UF->setMinimumWidth(60);
    gc->addWidget(new QLabel(QStringLiteral("Número importação"), cab), 0, 0);
    gc->addWidget(new QLabel(QStringLiteral("Data de registro"), cab), 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Data do Desembaraço"), cab), 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Local de desembaraço"), cab), 0, 3);
    gc->addWidget(new QLabel(QStringLiteral("UF"), cab), 0, 4);
    gc->addWidget(DocumentoImportacao, 1, 0);
    gc->addWidget(DataRegistro, 1, 1);
    gc->addWidget(DataDesembaraco, 1, 2);
    gc->addWidget(LocalDesembaraco, 1, 3);
    gc->addWidget(UF, 1, 4);
    gc->setColumnStretch(3, 1);
    v->addWidget(cab);

    GridItens = estoque::FGradeDialogo(
        this, {QStringLiteral("Cód. Prod"), QStringLiteral("Descrição"), QStringLiteral("Base Imposto"),
               QStringLiteral("Imposto"), QStringLiteral("Despesas"), QStringLiteral("Imposto Op. Fin."),
               QStringLiteral("Base Pis/Cofins"), QStringLiteral("Fabricante")});
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->setColumnWidth(ColCodProd, 70);
    GridItens->setColumnWidth(ColDescricao, 220);
    for (int c = ColBaseImposto; c <= ColBasePisCofins; ++c)
        GridItens->setColumnWidth(c, 115);
    GridItens->setMinimumHeight(180);
    GridItens->installEventFilter(this);
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { editaItem(linha); });
    v->addWidget(GridItens, 1);
    LabelAviso = new QLabel(QStringLiteral("Tecle (Espaço) ou duplo clique no item para alterar"), this);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    QSizePolicy guarda = LabelAviso->sizePolicy();
    guarda.setRetainSizeWhenHidden(true); // the grid keeps its height as the hint comes and goes
    LabelAviso->setSizePolicy(guarda);
    LabelAviso->setVisible(false);
    v->addWidget(LabelAviso);

    auto *item = new QGroupBox(this);
    auto *gi = new QGridLayout(item);
    CodProduto = estoque::FCampoExibicao(item, 70);
    CodProduto->setObjectName(QStringLiteral("CodProduto"));
    MostraProduto = estoque::FCampoExibicao(item, 300);
    MostraProduto->setObjectName(QStringLiteral("MostraProduto"));
    CodFabricante = campo(item, "CodFabricante", 70, 5);
    CodFabricante->setFixedWidth(130);
    CodProduto->setFixedWidth(130);
    MostraFabricante = estoque::FCampoExibicao(item, 300);
    MostraFabricante->setObjectName(QStringLiteral("MostraFabricante"));
    connect(CodFabricante, &QLineEdit::textChanged, MostraFabricante, &QLineEdit::clear);
    BaseImposto = campo(item, "BaseImposto", 120, 15);
    Imposto = campo(item, "Imposto", 120, 15);
    Despesas = campo(item, "Despesas", 120, 15);
    ImpostoOpFinanceira = campo(item, "ImpostoOpFinanceira", 120, 15);
    BasePisCoFins = campo(item, "BasePisCoFins", 120, 15);
    for (QLineEdit *e : {BaseImposto, Imposto, Despesas, ImpostoOpFinanceira, BasePisCoFins}) {
        e->setAlignment(Qt::AlignRight);
        filtra(e, &shell::FSomenteNumerosVirgula);
    }
    gi->addWidget(new QLabel(QStringLiteral("Produto"), item), 0, 0);
    gi->addWidget(CodProduto, 0, 1);
    gi->addWidget(MostraProduto, 0, 2, 1, 3);
    gi->addWidget(new QLabel(QStringLiteral("Fabricante"), item), 1, 0);
    gi->addWidget(CodFabricante, 1, 1);
    gi->addWidget(MostraFabricante, 1, 2, 1, 3);
    const struct
    {
        const char *rotulo;
        QLineEdit *e;
        int linha, coluna;
    } valores[] = {{"Base de calc. imposto importação", BaseImposto, 2, 0},
                   {"Imposto importação", Imposto, 2, 2},
                   {"Despesas aduaneiras", Despesas, 3, 0},
                   {"Imposto op. finan.", ImpostoOpFinanceira, 3, 2},
                   {"Base de calc. Pis/Cofins", BasePisCoFins, 4, 0}};
    for (const auto &x : valores) {
        x.e->setFixedWidth(130);
        gi->addWidget(new QLabel(QString::fromUtf8(x.rotulo), item), x.linha, x.coluna);
        gi->addWidget(x.e, x.linha, x.coluna + 1);
    }
    gi->setColumnStretch(4, 1);
    auto *botoesItem = new QHBoxLayout;
    botoesItem->addStretch(1);
    btConfirma = new QPushButton(QStringLiteral("&F11 - Co&nfirma"), item);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    BtCancelarItem = new QPushButton(QStringLiteral("&Cancelar"), item);
    BtCancelarItem->setObjectName(QStringLiteral("BtCancelarItem"));
    estoque::FAdicionaBotoes(botoesItem, {btConfirma, BtCancelarItem});
    gi->addLayout(botoesItem, 5, 0, 1, 5);
    v->addWidget(item);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("F12 - &OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    estoque::FAdicionaBotoes(rodape, {BtOk, BtCancelar});
    v->addLayout(rodape);

    QWidget *ordem[] = {DocumentoImportacao, DataRegistro,  DataDesembaraco, LocalDesembaraco, UF,
                        GridItens,           CodFabricante, BaseImposto,     Imposto,          Despesas,
                        ImpostoOpFinanceira, BasePisCoFins, btConfirma,      BtCancelarItem,   BtOk,
                        BtCancelar};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(btConfirma, &QPushButton::clicked, this, [this] { FConfirmaItem(); });
    connect(BtCancelarItem, &QPushButton::clicked, this, [this] { PCancelaItem(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles()
        .esc([this] {
            if (BtCancelarItem->isEnabled())
                PCancelaItem();
            else
                reject();
        })
        .tecla(Qt::Key_F11, btConfirma)
        .tecla(Qt::Key_F12, BtOk)
        .tecla(GridItens, Qt::Key_Space,
               [this] {
                   editaItem(GridItens->currentRow());
                   return true;
               })
        .confere(DocumentoImportacao, [this] { return confereCabecalho(DocumentoImportacao); })
        .confere(DataRegistro, [this] { return confereCabecalho(DataRegistro); })
        .confere(DataDesembaraco, [this] { return confereCabecalho(DataDesembaraco); })
        .confere(LocalDesembaraco, [this] { return confereCabecalho(LocalDesembaraco); })
        .confere(UF, [this] { return confereCabecalho(UF); })
        .confere(CodFabricante, [this] { return confereFabricante(); })
        .chegada(UF, [this] {
            if (UF->currentText().isEmpty() && UF->count() > 0) {
                UF->setCurrentIndex(0);
                UF->showPopup();
            }
        });
    resize(1040, 580);
}

TInfoImportacaoNFE TFormInfoImportacaoNFE::FInformaDeclaracao(const TInfoImportacaoNFE &info)
{
    PMostraDeclaracao(info);
    m_info = info;
    if (exec() != QDialog::Accepted)
        return info;
    FGravaDeclaracao();
    return m_info;
}

void TFormInfoImportacaoNFE::PMostraDeclaracao(const TInfoImportacaoNFE &info)
{
    const QString numero = shell::FSomenteNumeros(info.nDI);
    DocumentoImportacao->setText(numero.isEmpty() || numero.toULongLong() == 0 ? QString() : numero);
    DataRegistro->setText(info.dDI.isValid() ? info.dDI.toString(kFormatoData) : QString());
    DataDesembaraco->setText(info.dDesemb.isValid() ? info.dDesemb.toString(kFormatoData) : QString());
    LocalDesembaraco->setText(info.xLocDesemb);
    const QString uf = info.UFDesemb.trimmed();
    if (!uf.isEmpty() && UF->findText(uf) < 0)
        UF->addItem(uf);
    UF->setCurrentIndex(uf.isEmpty() ? -1 : UF->findText(uf));
    m_itens = info.produtos;
    mostraItens();
    if (GridItens->rowCount() > 0)
        GridItens->setCurrentCell(0, ColCodProd);
}

void TFormInfoImportacaoNFE::mostraItens()
{
    GridItens->setRowCount(int(m_itens.size()));
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const TProdutoAdicao &p = m_itens[std::size_t(i)];
        const QString textos[] = {p.CodProd,
                                  p.Descricao,
                                  shell::FFormataNumero(kMascaraValor, p.vBC),
                                  shell::FFormataNumero(kMascaraValor, p.vII),
                                  shell::FFormataNumero(kMascaraValor, p.vDespAdu),
                                  shell::FFormataNumero(kMascaraValor, p.vIOF),
                                  shell::FFormataNumero(kMascaraValor, p.vBCPisCofins),
                                  p.DescricaoFabricante.isEmpty() ? p.cFabricante : p.DescricaoFabricante};
        for (int c = 0; c < int(std::size(textos)); ++c) {
            estoque::defineCelula(GridItens, i, c, textos[c].trimmed(), false);
            if (c >= ColBaseImposto && c <= ColBasePisCofins)
                GridItens->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TFormInfoImportacaoNFE::habilitaItem(bool sim)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             CodProduto, MostraProduto, CodFabricante, MostraFabricante, BaseImposto, Imposto, Despesas,
             ImpostoOpFinanceira, BasePisCoFins, btConfirma, BtCancelarItem})
        w->setEnabled(sim);
}

void TFormInfoImportacaoNFE::editaItem(int linha)
{
    if (linha < 0 || linha >= int(m_itens.size()))
        return;
    m_linha = linha;
    const TProdutoAdicao &p = m_itens[std::size_t(linha)];
    habilitaItem(true);
    CodProduto->setText(p.CodProd);
    MostraProduto->setText(p.Descricao);
    CodFabricante->setText(p.cFabricante);
    MostraFabricante->setText(p.DescricaoFabricante);
    BaseImposto->setText(valorCampo(p.vBC));
    Imposto->setText(valorCampo(p.vII));
    Despesas->setText(valorCampo(p.vDespAdu));
    ImpostoOpFinanceira->setText(valorCampo(p.vIOF));
    BasePisCoFins->setText(valorCampo(p.vBCPisCofins));
    GridItens->setCurrentCell(linha, ColCodProd);
    CodFabricante->setFocus();
}

void TFormInfoImportacaoNFE::PCancelaItem()
{
    for (QLineEdit *e : {CodProduto, MostraProduto, CodFabricante, MostraFabricante, BaseImposto, Imposto,
                         Despesas, ImpostoOpFinanceira, BasePisCoFins})
        e->clear();
    habilitaItem(false);
    m_linha = -1;
    GridItens->setFocus();
}

TProdutoAdicao TFormInfoImportacaoNFE::itemDaTela() const
{
    TProdutoAdicao p = m_linha >= 0 ? m_itens[std::size_t(m_linha)] : TProdutoAdicao{};
    p.cFabricante = CodFabricante->text().trimmed();
    p.DescricaoFabricante = MostraFabricante->text().trimmed();
    p.vBC = shell::FValorDigitado(BaseImposto->text(), 2);
    p.vII = shell::FValorDigitado(Imposto->text(), 2);
    p.vDespAdu = shell::FValorDigitado(Despesas->text(), 2);
    p.vIOF = shell::FValorDigitado(ImpostoOpFinanceira->text(), 2);
    p.vBCPisCofins = shell::FValorDigitado(BasePisCoFins->text(), 2);
    return p;
}

bool TFormInfoImportacaoNFE::confereFabricante()
{
    if (CodFabricante->text().trimmed().isEmpty())
        if (const std::optional<produtos::ItemLocalizado> f = produtos::TFFiltroFabr::FEscolhe(this, &m_cx))
            CodFabricante->setText(f->codigo.trimmed());
    TProdutoAdicao p = itemDaTela();
    const shell::Recusa r = FConfereFabricante(m_cx, p);
    CodFabricante->setText(p.cFabricante);
    if (r.aceita())
        MostraFabricante->setText(p.DescricaoFabricante);
    return shell::mostraRecusa(this, r);
}

bool TFormInfoImportacaoNFE::confereItem(bool grava)
{
    if (m_linha < 0)
        return true;
    TProdutoAdicao p = itemDaTela();
    const shell::Recusa r = FConfereItemDeclaracao(m_cx, p);
    CodFabricante->setText(p.cFabricante);
    if (!p.DescricaoFabricante.isEmpty() && !r.campo.startsWith(u"CodFabricante"))
        MostraFabricante->setText(p.DescricaoFabricante);
    if (!shell::mostraRecusa(this, r))
        return false;
    if (grava) {
        const int linha = m_linha;
        m_itens[std::size_t(linha)] = p;
        mostraItens();
        PCancelaItem();
        GridItens->setCurrentCell(linha, ColCodProd);
    }
    return true;
}

bool TFormInfoImportacaoNFE::FConfirmaItem()
{
    return confereItem(true);
}

bool TFormInfoImportacaoNFE::confereCabecalho(QWidget *campo)
{
    if (campo == DocumentoImportacao)
        return shell::mostraRecusa(this, FValidaDocumentoImportacao(DocumentoImportacao->text()));
    if (campo == DataRegistro)
        return shell::FValidaData(DataRegistro, QStringLiteral("Data de registro"));
    if (campo == DataDesembaraco)
        return shell::FValidaData(DataDesembaraco, QStringLiteral("Data do desembaraço"));
    if (campo == LocalDesembaraco)
        return shell::mostraRecusa(this, FValidaLocalDesembaraco(LocalDesembaraco->text()));
    return shell::mostraRecusa(this, FValidaUFDesembaraco(UF->currentText()));
}

bool TFormInfoImportacaoNFE::FValidaDados()
{
    for (QWidget *c : std::initializer_list<QWidget *>{DocumentoImportacao, DataRegistro, DataDesembaraco,
                                                       LocalDesembaraco, UF})
        if (!confereCabecalho(c))
            return false;
    for (int i = 0; i < int(m_itens.size()); ++i) {
        editaItem(i);
        if (!confereItem(false))
            return false;
    }
    PCancelaItem();
    return true;
}

void TFormInfoImportacaoNFE::BtOkClick()
{
    if (btConfirma->isEnabled() &&
        !shell::confirma(windowTitle(), QStringLiteral("Alteração para o item mostrado na tela não foi "
                                                       "confirmado.\rDeseja descartar alteração?"))) {
        btConfirma->setFocus();
        return;
    }
    if (FValidaDados())
        accept();
}

void TFormInfoImportacaoNFE::FGravaDeclaracao()
{
    m_info.nDI = shell::FSomenteNumeros(DocumentoImportacao->text());
    m_info.dDI = dataDoCampo(DataRegistro);
    m_info.xLocDesemb = LocalDesembaraco->text().trimmed();
    m_info.UFDesemb = UF->currentText().trimmed();
    m_info.dDesemb = dataDoCampo(DataDesembaraco);
    m_info.PLimpa();
    for (const TProdutoAdicao &p : m_itens)
        m_info.FAdicionaProduto(p);
    try {
        faturamento::FGravaDeclaracao(m_cx, m_info);
    } catch (const shell::ErroNegocio &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, x.texto());
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {},
                              kMsgProblemaGravarImportacao + QString::fromUtf8(x.what()));
    }
}

bool TFormInfoImportacaoNFE::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == GridItens && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        LabelAviso->setVisible(evento->type() == QEvent::FocusIn);
    return QDialog::eventFilter(objeto, evento);
}

} // namespace faturamento
