#include "IcmsProdutoEmpresa.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

QString numero(const Decimal &v)
{
    // "##,##0.00" as a Brazilian workstation shows it.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.paraDouble(), 'f', 2);
}

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), texto);
}

} // namespace

TFCadIcmsProdutoEmpresa::TFCadIcmsProdutoEmpresa(QWidget *parent, db::Conexao *conexao) : QDialog(parent)
{
    setObjectName(QStringLiteral("FCadIcmsProdutoEmpresa"));
    setWindowTitle(QStringLiteral("ICMS por Empresa"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setModal(true);

    CodEmpresa = new shell::EditorPesquisaLista(2, this);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodClasFis = new shell::EditorPesquisaLista(3, this);
    CodClasFis->setObjectName(QStringLiteral("CodClasFis"));
    if (conexao) {
        std::vector<std::pair<QString, QString>> filiais, classes;
        for (const db::Linha &l : conexao->consultar(
                 QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
            filiais.emplace_back(l.texto(u"CODEMPRESA").trimmed(), l.texto(u"NOMEEMPRESA"));
        for (const db::Linha &l : conexao->consultar(
                 QStringLiteral("SELECT CODCLASFIS, CODNBM FROM CLASFISC ORDER BY CODCLASFIS")))
            classes.emplace_back(l.texto(u"CODCLASFIS").trimmed(), l.texto(u"CODNBM"));
        CodEmpresa->preenche(filiais);
        CodClasFis->preenche(classes);
    }
    const auto valor = [this](const char *nome) {
        auto *e = new shell::EditorValor(2, this, false);
        e->setObjectName(QLatin1String(nome));
        e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.000,00")) + 16);
        return e;
    };
    AliqIcms = valor("AliqIcms");
    BaseIcms = valor("BaseIcms");
    AliqIcmsEcf = valor("AliqIcmsEcf");
    CkSubstrb = new QCheckBox(QStringLiteral("Substituição tributária"), this);
    CkSubstrb->setObjectName(QStringLiteral("CkSubstrb"));

    auto *entrada = new QGridLayout;
    entrada->addWidget(new QLabel(QStringLiteral("Filial"), this), 0, 0);
    entrada->addWidget(CodEmpresa, 0, 1, 1, 5);
    entrada->addWidget(new QLabel(QStringLiteral("Aliq. ICMS"), this), 1, 0);
    entrada->addWidget(AliqIcms, 1, 1);
    entrada->addWidget(new QLabel(QStringLiteral("Base ICMS"), this), 1, 2);
    entrada->addWidget(BaseIcms, 1, 3);
    entrada->addWidget(new QLabel(QStringLiteral("Aliq. ICMS ECF"), this), 1, 4);
    entrada->addWidget(AliqIcmsEcf, 1, 5);
    entrada->addWidget(new QLabel(QStringLiteral("Classificação fiscal"), this), 2, 0);
    entrada->addWidget(CodClasFis, 2, 1, 1, 5);
    entrada->addWidget(CkSubstrb, 3, 1, 1, 3);

    DBGridIcmsFiliais = new QTableWidget(this);
    DBGridIcmsFiliais->setObjectName(QStringLiteral("DBGridIcmsFiliais"));
    DBGridIcmsFiliais->setColumnCount(7);
    DBGridIcmsFiliais->setHorizontalHeaderLabels({QStringLiteral("Cód"), QStringLiteral("Empresa"),
                                                  QStringLiteral("NBM"), QStringLiteral("Aliq. ICMS"),
                                                  QStringLiteral("Base ICMS"), QStringLiteral("ICMS ECF"),
                                                  QStringLiteral("ST")});
    DBGridIcmsFiliais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridIcmsFiliais->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridIcmsFiliais->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridIcmsFiliais->verticalHeader()->hide();
    DBGridIcmsFiliais->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGridIcmsFiliais->setColumnWidth(0, 40);
    DBGridIcmsFiliais->setColumnWidth(2, 90);
    for (int c = 3; c <= 5; ++c)
        DBGridIcmsFiliais->setColumnWidth(c, 80);
    DBGridIcmsFiliais->setColumnWidth(6, 40);

    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BitBtnInclusao = botao("BitBtnInclusao", QStringLiteral("&Inclusão"));
    BtExc = botao("BtExc", QStringLiteral("&Exclusão"));
    BtOk = botao("BtOk", QStringLiteral("&Ok"));
    BtCancelar = botao("BtCancelar", QStringLiteral("&Cancelar"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BitBtnInclusao, BtExc, BtOk, BtCancelar, BtSair})
        botoes->addWidget(b);
    botoes->addStretch();

    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(entrada);
    raiz->addWidget(DBGridIcmsFiliais, 1);
    raiz->addLayout(botoes);
    resize(720, 420);

    connect(BitBtnInclusao, &QPushButton::clicked, this, [this] { BitBtnInclusaoClick(); });
    connect(BtExc, &QPushButton::clicked, this, [this] { BtExcClick(); });
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->confere(CodEmpresa->codigo(), [this] {
        return CodEmpresa->codigo()->text().trimmed().isEmpty() ||
               FValidaCadastro(CodEmpresa, QStringLiteral("Filial"));
    });
    teclado->confere(CodClasFis->codigo(), [this] {
        return CodClasFis->codigo()->text().trimmed().isEmpty() ||
               FValidaCadastro(CodClasFis, QStringLiteral("Classificação fiscal"));
    });
    teclado->confere(AliqIcms,
                     [this] { return FValidaPercentual(AliqIcms, QStringLiteral("Alíquota de ICMS")); });
    teclado->confere(BaseIcms,
                     [this] { return FValidaPercentual(BaseIcms, QStringLiteral("Base de ICMS")); });
    teclado->confere(AliqIcmsEcf, [this] {
        return FValidaPercentual(AliqIcmsEcf, QStringLiteral("Alíquota de ICMS do ECF"));
    });
    // Enter on the tick goes to Inclusão; Delete on the grid deletes the line.
    teclado->executa(CkSubstrb, Qt::Key_Return, [this] { BitBtnInclusao->setFocus(); });
    teclado->executa(DBGridIcmsFiliais, Qt::Key_Delete, [this] { BtExcClick(); });
    // Tab order: the entry fields, then the buttons, then the grid.
    setTabOrder(CodEmpresa->codigo(), CodEmpresa->lista());
    setTabOrder(CodEmpresa->lista(), AliqIcms);
    setTabOrder(AliqIcms, BaseIcms);
    setTabOrder(BaseIcms, AliqIcmsEcf);
    setTabOrder(AliqIcmsEcf, CodClasFis->codigo());
    setTabOrder(CodClasFis->codigo(), CodClasFis->lista());
    setTabOrder(CodClasFis->lista(), CkSubstrb);
    setTabOrder(CkSubstrb, BitBtnInclusao);
    setTabOrder(BitBtnInclusao, BtExc);
    setTabOrder(BtExc, BtOk);
    setTabOrder(BtOk, BtCancelar);
    setTabOrder(BtCancelar, BtSair);
    setTabOrder(BtSair, DBGridIcmsFiliais);
    PAtivaExclusao();
    CodEmpresa->setFocus();
}

TColTributIcmsEmpresa &TFCadIcmsProdutoEmpresa::FExecuta(TColTributIcmsEmpresa &lista, const QString &codProd)
{
    PCarregaTabela(lista);
    if (exec() == QDialog::Accepted)
        PMontaLista(lista, codProd);
    return lista;
}

void TFCadIcmsProdutoEmpresa::PCarregaTabela(const TColTributIcmsEmpresa &lista)
{
    m_linhas.assign(lista.begin(), lista.end());
    mostraLinhas();
    if (!m_linhas.empty())
        DBGridIcmsFiliais->selectRow(0);
    PAtivaExclusao();
}

void TFCadIcmsProdutoEmpresa::mostraLinhas()
{
    DBGridIcmsFiliais->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const TIcmsPorEmpresa &l = m_linhas[std::size_t(i)];
        const QString textos[] = {l.CodEmpresa,
                                  l.NomeEmpresa,
                                  l.CodNbm,
                                  numero(l.AliqIcms),
                                  numero(l.BaseIcms),
                                  numero(l.AliqIcmsEcf),
                                  l.Substrib == u"S" ? QStringLiteral("Sim") : QStringLiteral("Não")};
        for (int c = 0; c < 7; ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            if (c >= 3 && c <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGridIcmsFiliais->setItem(i, c, item);
        }
    }
}

void TFCadIcmsProdutoEmpresa::PMontaLista(TColTributIcmsEmpresa &lista, const QString &codProd) const
{
    lista.PLimpa();
    for (TIcmsPorEmpresa l : m_linhas) {
        l.CodProd = codProd;
        lista.FAdiciona(l);
    }
}

bool TFCadIcmsProdutoEmpresa::FValidaCadastro(shell::EditorPesquisaLista *campo, const QString &nome)
{
    if (campo->confere())
        return true;
    aviso(nome + QStringLiteral(" não cadastrada."));
    campo->setFocus();
    return false;
}

bool TFCadIcmsProdutoEmpresa::FValidaPercentual(shell::EditorValor *campo, const QString &nome)
{
    const QString recusa = produtos::FValidaPercentual(campo->valor(), nome);
    if (recusa.isEmpty())
        return true;
    aviso(recusa);
    campo->setFocus();
    return false;
}

bool TFCadIcmsProdutoEmpresa::FValidaDados()
{
    const QString empresa = CodEmpresa->codigo()->valor();
    if (empresa.isEmpty()) {
        aviso(QStringLiteral("Filial não pode ficar em branco."));
        CodEmpresa->setFocus();
        return false;
    }
    for (const TIcmsPorEmpresa &l : m_linhas)
        if (l.CodEmpresa == empresa) {
            aviso(QStringLiteral("Já foi inserida a tributação para esta empresa."));
            CodEmpresa->setFocus();
            return false;
        }
    if (!FValidaCadastro(CodEmpresa, QStringLiteral("Filial")))
        return false;
    if (!CodClasFis->codigo()->text().trimmed().isEmpty() &&
        !FValidaCadastro(CodClasFis, QStringLiteral("Classificação fiscal")))
        return false;
    return FValidaPercentual(AliqIcms, QStringLiteral("Alíquota de ICMS")) &&
           FValidaPercentual(BaseIcms, QStringLiteral("Base de ICMS")) &&
           FValidaPercentual(AliqIcmsEcf, QStringLiteral("Alíquota de ICMS do ECF"));
}

void TFCadIcmsProdutoEmpresa::BitBtnInclusaoClick()
{
    if (!FValidaDados())
        return;
    TIcmsPorEmpresa l;
    l.CodEmpresa = CodEmpresa->codigo()->valor();
    l.NomeEmpresa = CodEmpresa->lista()->currentText();
    l.AliqIcms = AliqIcms->valor();
    l.BaseIcms = BaseIcms->valor();
    l.AliqIcmsEcf = AliqIcmsEcf->valor();
    l.CodClasFis = CodClasFis->codigo()->valor();
    l.CodNbm = l.CodClasFis.isEmpty() ? QString() : CodClasFis->lista()->currentText();
    l.Substrib = CkSubstrb->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    m_linhas.push_back(l);
    mostraLinhas();
    DBGridIcmsFiliais->selectRow(int(m_linhas.size()) - 1);
    PLimpaCampos();
    CodEmpresa->setFocus();
    PAtivaExclusao();
}

void TFCadIcmsProdutoEmpresa::BtExcClick()
{
    const int linha = DBGridIcmsFiliais->currentRow();
    if (linha < 0 || linha >= int(m_linhas.size()))
        return;
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Confirma a exclusão do ítem selecionado?")))
        return;
    m_linhas.erase(m_linhas.begin() + linha);
    mostraLinhas();
    PAtivaExclusao();
}

void TFCadIcmsProdutoEmpresa::BtCancelarClick()
{
    PLimpaCampos();
    CodEmpresa->setFocus();
}

void TFCadIcmsProdutoEmpresa::PAtivaExclusao()
{
    BtExc->setEnabled(!m_linhas.empty());
}

void TFCadIcmsProdutoEmpresa::PLimpaCampos()
{
    CodEmpresa->defineValor(QString());
    CodClasFis->defineValor(QString());
    for (shell::EditorValor *e : {AliqIcms, BaseIcms, AliqIcmsEcf})
        e->clear();
    CkSubstrb->setChecked(false);
}

} // namespace produtos
