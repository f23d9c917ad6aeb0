#include "purchases/entrada/ui/DocumentoOrigemTela.h"

#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/ListasItensTela.h"
#include "purchases/entrada/ui/LotesConsignacaoTela.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/Validacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

TFDocumentoOrigem::TFDocumentoOrigem(db::Conexao &conexao, QString codEmpresa, QString codCliente,
                                     const QString &nomeCliente, QWidget *pai)
    : QDialog(pai), m_cx(conexao), m_codEmpresa(std::move(codEmpresa)), m_codCliente(std::move(codCliente))
{
    setObjectName(S("grpNFOriginal"));
    setWindowTitle(S("Documento de Origem"));
    auto *cliente = new QLineEdit(nomeCliente, this);
    cliente->setObjectName(S("edtCliente"));
    cliente->setReadOnly(true);
    cliente->setFocusPolicy(Qt::NoFocus);
    cliente->setMinimumWidth(320);
    m_dataIni = new shell::EditorData(this);
    m_dataIni->setObjectName(S("DataIni"));
    m_dataFim = new shell::EditorData(this);
    m_dataFim->setObjectName(S("DataFim"));
    m_ok = new QPushButton(S("&Ok"), this);
    m_ok->setObjectName(S("btnOK"));
    auto *cancela = new QPushButton(S("&Cancelar"), this);
    cancela->setObjectName(S("btnCancela"));
    for (QPushButton *b : {m_ok, cancela})
        b->setAutoDefault(false);
    m_grade = new QTableWidget(0, 3, this);
    m_grade->setObjectName(S("grdNFOrigem"));
    m_grade->setHorizontalHeaderLabels({S("NF"), S("Emissão"), S("Total")});
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->hide();
    m_grade->setColumnWidth(0, 110);
    m_grade->setColumnWidth(1, 110);
    m_grade->horizontalHeader()->setStretchLastSection(true);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(S("Cliente"), this), 0, 0);
    g->addWidget(cliente, 0, 1, 1, 3);
    g->addWidget(new QLabel(S("Data Inicial"), this), 1, 0);
    g->addWidget(m_dataIni, 1, 1);
    g->addWidget(new QLabel(S("Data Final"), this), 1, 2);
    g->addWidget(m_dataFim, 1, 3);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(cancela);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(botoes);
    layout->addWidget(m_grade);
    resize(480, 360);

    connect(m_ok, &QPushButton::clicked, this, [this] { busca(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int, int) { escolhe(); });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .confere(m_dataIni, [this] { return confereData(m_dataIni, true); })
        .confere(m_dataFim, [this] { return confereData(m_dataFim, false); })
        .tecla(m_grade, Qt::Key_Return, [this] {
            escolhe();
            return true;
        });
    m_dataIni->setFocus();
}

// A blank date takes the period's open end; a typed one is checked with the other.
bool TFDocumentoOrigem::confereData(shell::EditorData *data, bool inicio)
{
    if (data->vazio()) {
        data->defineValor(inicio ? QDate(1950, 1, 1) : QDate(2999, 1, 1));
        return true;
    }
    if (m_dataIni->vazio() || m_dataFim->vazio())
        return shell::FValidaData(data, inicio ? S("Data Inicial") : S("Data Final"));
    return shell::FValidaPeriodo(m_dataIni, m_dataFim, S("Data Inicial"), S("Data Final"),
                                 inicio ? S("Ini") : S("Fim"), false);
}

void TFDocumentoOrigem::busca()
{
    if (!confereData(m_dataIni, true) || !confereData(m_dataFim, false))
        return;
    const db::Resultado r =
        FNotasOrigem(m_cx, m_codEmpresa, m_codCliente, m_dataIni->valor(), m_dataFim->valor());
    m_grade->setRowCount(int(r.quantidade()));
    int i = 0;
    for (const db::Linha &l : r) {
        auto *total = new QTableWidgetItem(shell::formataMascara(S("##0.00"), l.decimal(u"TOTAL")));
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setData(Qt::UserRole, l.decimal(u"TOTAL").texto());
        m_grade->setItem(i, 0, new QTableWidgetItem(l.texto(u"NF").trimmed()));
        m_grade->setItem(i, 1, new QTableWidgetItem(l.data(u"EMISSAO").toString(S("dd/MM/yyyy"))));
        m_grade->setItem(i, 2, total);
        ++i;
    }
    if (i > 0)
        m_grade->setCurrentCell(0, 0);
    m_grade->setFocus();
}

void TFDocumentoOrigem::escolhe()
{
    const int linha = m_grade->currentRow();
    if (linha < 0 || !m_grade->item(linha, 0))
        return;
    m_escolha = Escolha{m_grade->item(linha, 0)->text(),
                        Decimal::doTexto(m_grade->item(linha, 2)->data(Qt::UserRole).toString())};
    accept();
}

std::optional<TFDocumentoOrigem::Escolha> TFDocumentoOrigem::FEscolhe(QWidget *pai, db::Conexao &conexao,
                                                                      const QString &codEmpresa,
                                                                      const QString &codCliente,
                                                                      const QString &nomeCliente)
{
    TFDocumentoOrigem d(conexao, codEmpresa, codCliente, nomeCliente, pai);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.escolha();
}

namespace {

// The search opened from the header: the invoice chosen goes into NFOrigem and is checked as if typed. The
// answer names where the focus goes: the payment term once accepted, the origin when cancelled or refused.
shell::Recusa escolheOrigem(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    const QString nome =
        shell::nomePorCodigo(form.conexao(), shell::pesquisaClientes(), e.codClienteFornecedor);
    const auto escolha = TFDocumentoOrigem::FEscolhe(&form, form.conexao(), e.sessao().CodEmpresaAtual,
                                                     e.codClienteFornecedor, nome.trimmed());
    if (!escolha)
        return shell::Recusa::semTexto(S("NFOrigem"));
    e.defineTexto(S("NFOrigem"), escolha->numNf);
    e.totalDocOrigem = escolha->total;
    const shell::Recusa r = PBuscaDoctoNF(form.conexao(), e);
    return r.aceita() ? shell::Recusa::semTexto(S("CodPrazo")) : r;
}

void buscaNF(TFEntProd &form)
{
    const shell::Recusa r = escolheOrigem(form);
    form.entrada().foco.clear();
    form.aplica();
    shell::mostraRecusa(&form, r);
}

void controlesParaModelo(TFEntProd &form, std::initializer_list<const char *> nomes)
{
    for (const char *n : nomes)
        if (auto *l = qobject_cast<QLineEdit *>(form.controle(S(n))))
            form.entrada().defineTexto(S(n), l->text());
}

} // namespace

shell::Recusa NFOrigemExit(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    if (!e.campo(S("NFOrigem")).habilitado)
        return {};
    if (e.preenchido(S("NFOrigem")))
        return PBuscaDoctoNF(form.conexao(), e);
    return escolheOrigem(form);
}

void ligaDocumentoOrigem(TFEntProd &form)
{
    const auto botao = [&form](const char *nome, auto f) {
        if (auto *b = qobject_cast<QPushButton *>(form.controle(S(nome))))
            QObject::connect(b, &QPushButton::clicked, &form, f);
    };
    botao("btnBuscaNF", [&form] { buscaNF(form); });
    // The lot button of a consignment return or invoicing opens the consigned lots; any other operation's
    // lot panel is the batches' own.
    botao("btLote", [&form] { TFDevLotesConsig::FAbreDoForm(form); });
    botao("BtItensDocOrigem", [&form] {
        EntradaProdutos &e = form.entrada();
        controlesParaModelo(form, {"NFOrigem"});
        TFItensDocOrigem::PMostra(&form, form.conexao(), e.sessao().CodEmpresaAtual,
                                  FCodigoPreenchido(e.texto(S("NFOrigem")), 8));
        e.foco = e.campo(S("CodProd")).habilitado ? S("CodProd") : S("BtOkItens");
        form.aplica();
    });
    botao("BtExibirItens", [&form] {
        EntradaProdutos &e = form.entrada();
        const QString cod = TFItensEntProd::FEscolhe(&form, form.conexao(), e.sessao().CodEmpresaAtual,
                                                     e.texto(S("CodFornec")), e.texto(S("NumeroNf")));
        const ResultadoOpcaoEntrada r = PVoltaConsItens(form.conexao(), e, cod);
        form.aplica();
        shell::mostraRecusa(&form, r.recusa);
    });
}

} // namespace compras
