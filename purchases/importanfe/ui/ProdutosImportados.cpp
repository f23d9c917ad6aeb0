#include "purchases/importanfe/ui/ProdutosImportados.h"

#include "products/ui/PesqProduto.h"
#include "purchases/entrada/ui/ParcelasPagar.h"
#include "purchases/importanfe/DadosGeraisNFe.h"
#include "purchases/importanfe/FornecedorNota.h"
#include "purchases/importanfe/ParcelasImportacao.h"
#include "purchases/importanfe/ui/DadosGerais.h"
#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace compras {

namespace {

enum Coluna
{
    cCodigo,
    cReferencia,
    cProduto,
    cTipoFiscal,
    cCfop,
    cUnidade,
    cValor,
    cQuantidade,
    cTotal,
    nColunas
};

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The cell editors: a code without punctuation or spaces; a value or quantity of digits and one comma. Enter
// in an editor commits the cell and then walks the grid as Enter on the cell does.
class EditorCelula : public QStyledItemDelegate
{
public:
    EditorCelula(QObject *pai, std::function<void()> enter)
        : QStyledItemDelegate(pai), m_enter(std::move(enter))
    {
    }
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &,
                          const QModelIndex &indice) const override
    {
        auto *e = new QLineEdit(pai);
        const QString padrao = indice.column() == cCodigo
                                   ? S("[^ !\"#$%&'()*+,\\-./:;<=>?@\\[\\\\\\]^_`{|}~¨´Çç]*")
                                   : S("[0-9]*,?[0-9]*");
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
        if (indice.column() == cCodigo)
            e->setMaxLength(6);
        return e;
    }
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                auto *editor = static_cast<QWidget *>(objeto);
                Q_EMIT const_cast<EditorCelula *>(this)->commitData(editor);
                Q_EMIT const_cast<EditorCelula *>(this)->closeEditor(editor, QAbstractItemDelegate::NoHint);
                QTimer::singleShot(0, parent(), m_enter);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_enter;
};

QLineEdit *campo(QWidget *pai, const char *nome, int largura, bool habilitado = true)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMinimumWidth(largura);
    e->setEnabled(habilitado);
    return e;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &legenda, const QString &dica)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

// A CFOP field as the checks read it: two codes of four, a blank one as four spaces ("1102/    ").
QString textoCfop(const QLineEdit *campo)
{
    const QStringList partes = campo->text().split(QLatin1Char('/'));
    const auto parte = [&](int i) {
        return (i < partes.size() ? partes.at(i).trimmed() : QString()).leftJustified(4, QLatin1Char(' '));
    };
    return parte(0) + QLatin1Char('/') + parte(1);
}

} // namespace

TFProdutosImportadosNFe::TFProdutosImportadosNFe(db::Conexao &conexao, shell::Sessao sessao,
                                                 TClassNFeImportaXML &leitor, ParametrosMapeamento parametros,
                                                 Gravacao grava, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_sessao(std::move(sessao)), m_m(leitor, std::move(parametros)),
      m_cadastros(conexao), m_grava(std::move(grava))
{
    setObjectName(QStringLiteral("FProdutosImportadosNFe"));
    setWindowTitle(S("Consulta Produtos Importados NF-e"));
    montaTela();
    mostraCabecalho();
    aplicaModo();
}

void TFProdutosImportadosNFe::montaTela()
{
    m_codOper = campo(this, "CodOper", 40, false);
    m_codOper->setText(m_m.parametros().codOper);
    m_mostraOperacao = campo(this, "MostraOperacao", 220, false);
    m_mostraOperacao->setText(m_m.parametros().descOper);
    m_numeroNf = campo(this, "NumeroNf", 80, false);
    m_codFornec = campo(this, "CodFornec", 60, false);
    m_mostraFornec = campo(this, "MostraFornec", 260, false);
    CCFOP = campo(this, "CCFOP", 90);
    CCFOP->setInputMask(QStringLiteral("9999/9999;_"));
    CCFOP2 = campo(this, "CCFOP2", 90);
    CCFOP2->setInputMask(QStringLiteral("9999/9999;_"));
    CodPrazo = campo(this, "CodPrazo", 50);
    CodPrazo->setMaxLength(3);
    CodPrazo->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9,]*")), CodPrazo));
    MostraPrazo = new QComboBox(this);
    MostraPrazo->setObjectName(QStringLiteral("MostraPrazo"));
    MostraPrazo->setMinimumWidth(200);
    MostraPrazo->addItem(QString(), QString());
    for (const auto &[codigo, nome] : shell::linhasDaPesquisa(m_conexao, cadastros::pesquisaCondicoes())) {
        m_prazos.push_back({codigo, nome});
        MostraPrazo->addItem(nome, codigo);
    }
    // The term's list follows the code; a pick writes the code. Enter walks from the code, not the list.
    MostraPrazo->setFocusPolicy(Qt::ClickFocus);
    connect(MostraPrazo, &QComboBox::activated, this, [this](int i) {
        if (i > 0)
            CodPrazo->setText(MostraPrazo->itemData(i).toString().trimmed());
        CodPrazo->setFocus();
    });
    connect(CodPrazo, &QLineEdit::textChanged, this, [this](const QString &t) {
        const int i = t.trimmed().isEmpty() ? 0 : MostraPrazo->findData(shell::FZeroEsquerda(t.trimmed(), 3));
        MostraPrazo->setCurrentIndex(i < 0 ? 0 : i);
    });
    CodPrazo->installEventFilter(this);
    BtParcelas = botao(this, "BtParcelas", QStringLiteral("F12"), S("Informar parcelas"));
    Dt_Entrada = new shell::EditorData(this);
    Dt_Entrada->setObjectName(QStringLiteral("Dt_Entrada"));
    m_totalNf = campo(this, "TotalNf", 100, false);
    m_totalNf->setAlignment(Qt::AlignRight);

    auto *cabecalho = new QGridLayout;
    const auto rotulo = [this](const QString &t) { return new QLabel(t, this); };
    cabecalho->addWidget(rotulo(S("Operação")), 0, 0);
    cabecalho->addWidget(m_codOper, 0, 1);
    cabecalho->addWidget(m_mostraOperacao, 0, 2, 1, 2);
    cabecalho->addWidget(rotulo(S("Nº NF")), 0, 4);
    cabecalho->addWidget(m_numeroNf, 0, 5);
    cabecalho->addWidget(rotulo(S("Fornecedor")), 0, 6);
    cabecalho->addWidget(m_codFornec, 0, 7);
    cabecalho->addWidget(m_mostraFornec, 0, 8, 1, 3);
    cabecalho->addWidget(rotulo(S("CFOP")), 1, 0);
    cabecalho->addWidget(CCFOP, 1, 1, 1, 1);
    cabecalho->addWidget(CCFOP2, 1, 2);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(CodPrazo);
    prazo->addWidget(MostraPrazo);
    prazo->addWidget(BtParcelas);
    prazo->addStretch();
    cabecalho->addWidget(rotulo(S("Prazo")), 1, 3, Qt::AlignRight);
    cabecalho->addLayout(prazo, 1, 4, 1, 2);
    cabecalho->addWidget(rotulo(S("Data Entrada")), 1, 6);
    cabecalho->addWidget(Dt_Entrada, 1, 7);
    cabecalho->addWidget(rotulo(S("Total NF")), 1, 8, Qt::AlignRight);
    cabecalho->addWidget(m_totalNf, 1, 9);
    cabecalho->setColumnStretch(10, 1);

    gridProdutos = new QTableWidget(0, nColunas, this);
    gridProdutos->setObjectName(QStringLiteral("gridProdutos"));
    gridProdutos->setHorizontalHeaderLabels({S("Código"), S("Referência"), S("Produto"), S("Tipo Fiscal"),
                                             S("CFOP"), S("Un. Entrada"), S("Valor Unitário"),
                                             S("Quantidade"), S("Total Item")});
    const int larguras[nColunas] = {70, 110, 300, 250, 55, 80, 105, 95, 100};
    for (int c = 0; c < nColunas; ++c)
        gridProdutos->setColumnWidth(c, larguras[c]);
    gridProdutos->horizontalHeader()->setStretchLastSection(true);
    gridProdutos->verticalHeader()->hide();
    gridProdutos->setSelectionMode(QAbstractItemView::SingleSelection);
    gridProdutos->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    gridProdutos->setItemDelegate(new EditorCelula(this, [this] { enterNaGrade(); }));
    gridProdutos->installEventFilter(this);
    connect(gridProdutos, &QTableWidget::itemChanged, this, [this] { leGrade(); });
    connect(gridProdutos, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna == cTipoFiscal)
            abreTipoFiscal();
    });
    connect(gridProdutos, &QTableWidget::currentCellChanged, this, [this](int, int, int, int colunaAnterior) {
        // A value or quantity left: the whole column in its mask.
        if (m_m.modo == ModoMapeamento::Alteracao &&
            (colunaAnterior == cValor || colunaAnterior == cQuantidade)) {
            leGrade();
            m_m.PFormataColuna(colunaAnterior == cValor);
            mostraGrade();
        }
    });

    cbbTipoFisc = new QComboBox(gridProdutos->viewport());
    cbbTipoFisc->setObjectName(QStringLiteral("cbbTipoFisc"));
    cbbTipoFisc->addItems(tiposFiscaisNFe());
    cbbTipoFisc->hide();
    cbbTipoFisc->installEventFilter(this);
    connect(cbbTipoFisc, &QComboBox::activated, this, [this] { fechaTipoFiscal(true); });

    btAlt = botao(this, "btAlt", S("&Alterar"), S("Alterar consulta"));
    btConf = botao(this, "btConf", S("&Gravar"), S("Gravar consulta"));
    btCanc = botao(this, "btCanc", S("&Cancelar"), S("Cancelar"));
    BtDadosGerais = botao(this, "BtDadosGerais", S("&Dados gerais"), S("Dados gerais"));
    BtOK = botao(this, "BtOK", S("&OK"), S("Gravar"));
    BtSair = botao(this, "BtSair", S("&Sair"), S("Sair"));
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {btAlt, btConf, btCanc})
        botoes->addWidget(b);
    botoes->addStretch();
    for (QPushButton *b : {BtDadosGerais, BtOK, BtSair})
        botoes->addWidget(b);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(gridProdutos, 1);
    layout->addLayout(botoes);
    layout->addWidget(status);
    resize(1250, 560);

    connect(btAlt, &QPushButton::clicked, this, [this] { btAltClick(); });
    connect(btConf, &QPushButton::clicked, this, [this] { btConfClick(); });
    connect(btCanc, &QPushButton::clicked, this, [this] { btCancClick(); });
    connect(BtOK, &QPushButton::clicked, this, [this] { BtOKClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtDadosGerais, &QPushButton::clicked, this, [this] { BtDadosGeraisClick(); });
    connect(BtParcelas, &QPushButton::clicked, this, [this] { BtParcelasClick(); });

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .livre(gridProdutos)
        .esc([this] {
            if (!esc())
                reject();
        })
        .tecla(Qt::Key_F12, BtParcelas)
        .executa(CodPrazo, Qt::Key_F4, [this] { MostraPrazo->showPopup(); })
        .confere(CodPrazo,
                 [this] {
                     QString codigo = CodPrazo->text();
                     const shell::Recusa r = FValidaPrazo(codigo, m_prazos);
                     CodPrazo->setText(codigo);
                     m_m.codPrazo = codigo;
                     return shell::mostraRecusa(this, r);
                 })
        .confere(CCFOP,
                 [this] {
                     m_m.ccfop = textoCfop(CCFOP);
                     const shell::Recusa r = m_m.FValidaCFOP(m_cadastros);
                     return shell::mostraRecusa(this, r);
                 })
        .confere(CCFOP2,
                 [this] {
                     m_m.ccfop = textoCfop(CCFOP);
                     m_m.ccfop2 = textoCfop(CCFOP2);
                     const shell::Recusa r = m_m.FValidaCFOP2(m_cadastros);
                     CCFOP2->setText(m_m.ccfop2);
                     return shell::mostraRecusa(this, r);
                 })
        .confere(Dt_Entrada, [this] {
            m_m.dtEntrada = Dt_Entrada->text();
            const shell::Recusa r = m_m.FValidaDataEntrada();
            Dt_Entrada->setText(m_m.dtEntrada);
            return shell::mostraRecusa(this, r);
        });
}

void TFProdutosImportadosNFe::BtDadosGeraisClick()
{
    status->setText(S("Frete Conhecimento."));
    const auto volta = [this] {
        status->setText(m_m.modo == ModoMapeamento::Alteracao ? S("Alteração") : QString());
    };
    // The invoice's carrier registered or completed, and proposed as the bill's carrier, before the dialog.
    TClassNFeImportaXML &leitor = m_m.leitor();
    if (!leitor.FTranspCNPJ().trimmed().isEmpty() || !leitor.FTranspCPF().trimmed().isEmpty()) {
        DadosGeraisNFe dados = m_m.dados;
        try {
            shell::PExecutaUnidade(m_conexao, [&] {
                dados = m_m.dados;
                PAtualizaTransportadora(m_conexao, leitor, dados);
            });
        } catch (const std::exception &ex) {
            const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&ex);
            shell::mostraMensagem(shell::TipoMensagem::Informacao, {},
                                  S("Erro na atualização da transportadora!\rMotivo: ") +
                                      (negocio ? negocio->texto() : QString::fromUtf8(ex.what())));
            volta();
            return;
        }
        m_m.dados = dados;
    }
    const QString emi = leitor.FIdeDEmi().trimmed().left(10);
    TFDadosGeraisNFe d(m_conexao, m_m.dados, FValorNFe(leitor.FTotalVNF()),
                       QDate::fromString(emi, QStringLiteral("yyyy-MM-dd")), this,
                       m_m.parametros().centroCustoObrigatorio, m_m.parametros().contasDebCred);
    if (d.exec() == QDialog::Accepted) {
        m_m.dados = d.dados();
        BtOK->setFocus();
    } else {
        // A cancel clears the carrier, so that the entry receives no freight bill.
        m_m.dados.codTranspt.clear();
        m_m.dados.nomeTranspt.clear();
    }
    volta();
}

void TFProdutosImportadosNFe::BtParcelasClick()
{
    m_m.codPrazo = CodPrazo->text().trimmed();
    if (const shell::Recusa r = m_m.FRecusaParcelasAvulsas(); r.recusada()) {
        shell::mostraRecusa(this, r);
        if (CodPrazo->isEnabled())
            CodPrazo->setFocus();
        return;
    }
    if (!shell::mostraRecusa(this, FRecusaBaseParcelas(m_conexao)))
        return;
    PCarregaParcelasNFEntrC(m_conexao, m_sessao.CodEmpresaAtual, m_m.codFornec, m_m.numeroNf, m_m.parcelas);
    TFParcelasPagarNFe dialogo(this, m_conexao, m_m.parcelas,
                               QDate::fromString(Dt_Entrada->text(), QStringLiteral("dd/MM/yyyy")));
    // The instalments add up to the invoice's total.
    dialogo.modelo().alvo = shell::FArredonda(2, FValorNFe(m_m.leitor().FTotalVNF()));
    dialogo.carrega();
    status->setText(S("Parcelas avulsas"));
    dialogo.exec();
    status->setText(m_m.modo == ModoMapeamento::Alteracao ? S("Alteração") : QString());
}

void TFProdutosImportadosNFe::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Once, at the first showing: resizing the window never runs the supplier step again.
    if (!m_iniciado) {
        m_iniciado = true;
        // Once the window has painted, so that the question is not asked over an empty frame.
        QTimer::singleShot(50, this, [this] { inicia(); });
    }
}

void TFProdutosImportadosNFe::inicia()
{
    shell::mostraAvisos(m_m.avisosIniciais);
    if (!m_m.parametros().transferencia) {
        const FornecedorDaNota f = shell::respondendo(
            m_respostas, [this] { return FFornecedorDaNota(m_conexao, m_m.leitor(), m_respostas); });
        if (f.cancela) {
            m_cancelada = true;
            QTimer::singleShot(100, this, &QDialog::reject);
            return;
        }
        if (!shell::mostraRecusa(this, f))
            return; // the window stays open without a grid; "&OK" then refuses the empty rows
        m_m.codFornec = f.codigo;
        m_m.mostraFornec = f.nome;
        m_m.ufFornecedor = f.estado;
    }
    const shell::Recusa r = m_m.FIniciaCfops(m_cadastros);
    mostraCabecalho();
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        m_cancelada = true;
        QTimer::singleShot(100, this, &QDialog::reject);
        return;
    }
    mostraGrade();
    aplicaModo();
    gridProdutos->setFocus();
}

void TFProdutosImportadosNFe::mostraCabecalho()
{
    m_numeroNf->setText(m_m.numeroNf);
    m_codFornec->setText(m_m.codFornec);
    m_mostraFornec->setText(m_m.mostraFornec);
    CCFOP->setText(m_m.ccfop);
    CCFOP2->setText(m_m.ccfop2);
    CodPrazo->setText(m_m.codPrazo);
    CodPrazo->setEnabled(m_m.prazoHabilitado);
    MostraPrazo->setEnabled(m_m.prazoHabilitado);
    BtParcelas->setEnabled(m_m.prazoHabilitado);
    Dt_Entrada->setText(m_m.dtEntrada);
    m_totalNf->setText(m_m.totalNf);
}

void TFProdutosImportadosNFe::mostraGrade()
{
    const QSignalBlocker bloqueio(gridProdutos);
    gridProdutos->setRowCount(static_cast<int>(m_m.linhas.size()));
    const bool alteracao = m_m.modo == ModoMapeamento::Alteracao;
    for (int i = 0; i < static_cast<int>(m_m.linhas.size()); ++i) {
        const LinhaGradeNFe &l = m_m.linhas[static_cast<std::size_t>(i)];
        const QString textos[nColunas] = {l.codigo,  l.referencia,    l.produto,    l.tipoFiscal, l.cfop,
                                          l.unidade, l.valorUnitario, l.quantidade, l.totalItem};
        for (int c = 0; c < nColunas; ++c) {
            auto *item = gridProdutos->item(i, c);
            if (!item) {
                item = new QTableWidgetItem;
                gridProdutos->setItem(i, c, item);
            }
            item->setText(textos[c]);
            if (c == cValor || c == cQuantidade || c == cTotal)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const bool editavel = alteracao && ((c == cCodigo && m_m.FCodigoEditavel(i, m_cadastros)) ||
                                                c == cValor || c == cQuantidade);
            item->setFlags(editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
}

void TFProdutosImportadosNFe::leGrade()
{
    for (int i = 0; i < gridProdutos->rowCount() && i < static_cast<int>(m_m.linhas.size()); ++i) {
        LinhaGradeNFe &l = m_m.linhas[static_cast<std::size_t>(i)];
        const auto texto = [&](int c) {
            return gridProdutos->item(i, c) ? gridProdutos->item(i, c)->text() : QString();
        };
        l.codigo = texto(cCodigo);
        l.tipoFiscal = texto(cTipoFiscal);
        l.valorUnitario = texto(cValor);
        l.quantidade = texto(cQuantidade);
    }
}

void TFProdutosImportadosNFe::aplicaModo()
{
    const bool alteracao = m_m.modo == ModoMapeamento::Alteracao;
    btAlt->setEnabled(!alteracao);
    btConf->setEnabled(alteracao);
    btCanc->setEnabled(alteracao);
    BtOK->setEnabled(!alteracao);
    status->setText(alteracao ? S("Alteração") : QString());
    mostraGrade();
}

void TFProdutosImportadosNFe::btAltClick()
{
    m_m.PAlteraConsulta();
    aplicaModo();
    gridProdutos->setFocus();
    if (gridProdutos->currentRow() < 0 && gridProdutos->rowCount() > 0)
        gridProdutos->setCurrentCell(0, cCodigo);
}

bool TFProdutosImportadosNFe::mostraRecusaGrade(const RecusaGrade &r)
{
    if (r.aceita())
        return true;
    if (r.linha >= 0) {
        static const QStringList colunas{S("Código"), S("Referência"), S("Produto"), S("Tipo Fiscal")};
        shell::Recusa semCampo = r;
        semCampo.campo.clear();
        shell::mostraRecusa(this, semCampo);
        if (r.voltaAlteracao && m_m.modo != ModoMapeamento::Alteracao) {
            m_m.PAlteraConsulta();
            aplicaModo();
        } else {
            mostraGrade();
        }
        int coluna = colunas.indexOf(r.campo);
        if (r.campo == QString::fromUtf8(kColunaValorUnitario))
            coluna = cValor;
        gridProdutos->setFocus();
        gridProdutos->setCurrentCell(r.linha, std::max(coluna, 0));
        return false;
    }
    return shell::mostraRecusa(this, r);
}

void TFProdutosImportadosNFe::btConfClick()
{
    leGrade();
    status->setText(S("Gravando"));
    const RecusaGrade r = m_m.PConfirmaConsulta(m_cadastros);
    if (!mostraRecusaGrade(r)) {
        status->setText(S("Alteração"));
        return;
    }
    aplicaModo();
    BtOK->setFocus();
}

void TFProdutosImportadosNFe::btCancClick()
{
    m_m.PCancelaAlteracao(m_cadastros);
    aplicaModo();
    gridProdutos->setFocus();
}

void TFProdutosImportadosNFe::BtOKClick()
{
    leGrade();
    m_m.ccfop = textoCfop(CCFOP);
    m_m.ccfop2 = textoCfop(CCFOP2);
    m_m.codPrazo = CodPrazo->text().trimmed();
    m_m.dtEntrada = Dt_Entrada->text();
    if (!shell::mostraRecusa(this, m_m.FValidaCSTs(m_cadastros)))
        return;
    if (!mostraRecusaGrade(m_m.FValidaDados(m_cadastros)))
        return;
    CodPrazo->setText(m_m.codPrazo);
    if (m_m.FAvisaTotais())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, {}, FAvisoDivergenciaTotais());
    status->setText(S("Importando."));
    const QString erro = m_grava ? m_grava(m_m) : QString();
    status->clear();
    if (!erro.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, {}, erro);
        return;
    }
    accept();
}

void TFProdutosImportadosNFe::enterNaGrade()
{
    if (m_m.modo != ModoMapeamento::Alteracao)
        return;
    leGrade();
    const int linha = gridProdutos->currentRow(), coluna = gridProdutos->currentColumn();
    if (linha < 0 || linha >= static_cast<int>(m_m.linhas.size()))
        return;
    LinhaGradeNFe &l = m_m.linhas[static_cast<std::size_t>(linha)];
    const auto vai = [this](int r, int c) {
        gridProdutos->setFocus();
        gridProdutos->setCurrentCell(r, c);
    };
    if (coluna == cCodigo && m_m.FCodigoEditavel(linha, m_cadastros)) {
        if (l.codigo.trimmed().isEmpty()) {
            const auto p = produtos::FPesquisaProduto(this, &m_conexao);
            if (!p) {
                btConf->setFocus();
                return;
            }
            l.codigo = p->codProd;
        }
        const shell::Recusa r = m_m.FCodigoDigitado(linha, m_cadastros);
        mostraGrade();
        if (!shell::mostraRecusa(this, shell::Recusa::de(r.texto))) {
            vai(linha, cCodigo);
            return;
        }
        vai(linha, l.valorUnitario.isEmpty() ? cValor : cQuantidade);
        return;
    }
    if (coluna == cValor && l.quantidade.trimmed().isEmpty()) {
        vai(linha, cQuantidade);
        return;
    }
    if (coluna == cQuantidade) {
        if (l.quantidade.trimmed().isEmpty())
            return;
        for (int i = 0; i < static_cast<int>(m_m.linhas.size()); ++i)
            if (m_m.linhas[static_cast<std::size_t>(i)].codigo.trimmed().isEmpty()) {
                vai(i, cCodigo);
                return;
            }
    }
    // On to the next cell the clerk may type, row by row; past the last row, "Gravar consulta".
    for (int r = linha, c = coluna + 1; r < gridProdutos->rowCount(); ++r, c = 0)
        for (; c < nColunas; ++c) {
            const bool editavel =
                (c == cCodigo && m_m.FCodigoEditavel(r, m_cadastros)) || c == cValor || c == cQuantidade;
            if (editavel) {
                vai(r, c);
                return;
            }
        }
    btConf->setFocus();
}

void TFProdutosImportadosNFe::abreTipoFiscal()
{
    const int linha = gridProdutos->currentRow();
    if (m_m.modo != ModoMapeamento::Alteracao || linha < 0 || linha >= m_m.leitor().FDetCount())
        return;
    const QRect r = gridProdutos->visualRect(gridProdutos->model()->index(linha, cTipoFiscal));
    cbbTipoFisc->setGeometry(r.left() + 1, r.top() + 1, std::max(230, r.width()), r.height() + 1);
    const int atual = tiposFiscaisNFe().indexOf(m_m.linhas[static_cast<std::size_t>(linha)].tipoFiscal);
    cbbTipoFisc->setCurrentIndex(std::max(atual, 0));
    cbbTipoFisc->show();
    cbbTipoFisc->setFocus();
    cbbTipoFisc->showPopup();
}

void TFProdutosImportadosNFe::fechaTipoFiscal(bool grava)
{
    if (!cbbTipoFisc->isVisible())
        return;
    const int linha = gridProdutos->currentRow();
    if (grava && linha >= 0 && linha < static_cast<int>(m_m.linhas.size())) {
        m_m.linhas[static_cast<std::size_t>(linha)].tipoFiscal =
            cbbTipoFisc->currentIndex() < 0 ? FTipoFiscalPadrao() : cbbTipoFisc->currentText();
        mostraGrade();
    }
    cbbTipoFisc->hide();
    gridProdutos->setFocus();
}

bool TFProdutosImportadosNFe::esc()
{
    if (cbbTipoFisc->isVisible()) {
        fechaTipoFiscal(false);
        return true;
    }
    if (btCanc->isEnabled()) {
        btCancClick();
        return true;
    }
    return false;
}

bool TFProdutosImportadosNFe::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int tecla = k->key();
        // Alt+Down on the term's code drops its list, as F4 does.
        if (objeto == CodPrazo && tecla == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) {
            MostraPrazo->showPopup();
            return true;
        }
        if (objeto == gridProdutos) {
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                if (gridProdutos->currentColumn() == cTipoFiscal)
                    abreTipoFiscal();
                else
                    enterNaGrade();
                return true;
            }
            // The fiscal type's box from the keyboard.
            if (gridProdutos->currentColumn() == cTipoFiscal &&
                (tecla == Qt::Key_F4 || tecla == Qt::Key_Space ||
                 (tecla == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)))) {
                abreTipoFiscal();
                return true;
            }
        }
        if (objeto == cbbTipoFisc) {
            if (tecla == Qt::Key_Escape) {
                fechaTipoFiscal(false);
                return true;
            }
            if (tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete)
                return true;
        }
    }
    if (objeto == cbbTipoFisc && evento->type() == QEvent::FocusOut && !cbbTipoFisc->view()->isVisible())
        fechaTipoFiscal(true);
    return QDialog::eventFilter(objeto, evento);
}

} // namespace compras
