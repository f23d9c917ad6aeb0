#include "purchases/entrada/ui/LotesConsignacaoTela.h"

#include "purchases/entrada/DadosMostrados.h"
#include "purchases/entrada/ui/EntProd.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "suppliers/AcessoFornecedor.h"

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

QString mascara(const Decimal &v)
{
    return shell::formataMascara(S("##,###,##0.00"), v);
}

QTableWidgetItem *fixo(const QString &texto, bool numero = false)
{
    auto *i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (numero)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFDevLotesConsig::TFDevLotesConsig(std::vector<LinhaLoteConsignado> linhas, const QString &produto,
                                   const Decimal &quantidadeItem, QWidget *pai)
    : QDialog(pai), m_linhas(std::move(linhas)), m_quantidadeItem(quantidadeItem)
{
    setObjectName(S("FDevLotesConsig"));
    setWindowTitle(S("Devolução de Lotes na Consignação"));
    m_produto = new QLabel(produto, this);
    m_produto->setObjectName(S("LProduto"));
    m_grade = new QTableWidget(int(m_linhas.size()), 6, this);
    m_grade->setObjectName(S("GridLotes"));
    m_grade->setHorizontalHeaderLabels(
        {S("Lote"), S("Fabricação"), S("Validade"), S("Documento"), S("Quant. Consig"), S("Quant. Baixar")});
    m_grade->verticalHeader()->hide();
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int larguras[] = {120, 85, 85, 90, 100, 100};
    for (int c = 0; c < 6; ++c)
        m_grade->setColumnWidth(c, larguras[c]);
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const LinhaLoteConsignado &l = m_linhas[std::size_t(i)];
        m_grade->setItem(i, 0, fixo(l.codLote));
        m_grade->setItem(i, 1, fixo(l.fabricacao.toString(S("dd/MM/yyyy"))));
        m_grade->setItem(i, 2, fixo(l.validade.toString(S("dd/MM/yyyy"))));
        m_grade->setItem(i, 3, fixo(l.documento));
        m_grade->setItem(i, 4, fixo(mascara(l.saldo), true));
        auto *ed = new QLineEdit(l.baixar ? mascara(*l.baixar) : QString(), m_grade);
        ed->setObjectName(S("Baixar%1").arg(i));
        ed->setAlignment(Qt::AlignRight);
        ed->setFrame(false);
        m_grade->setCellWidget(i, 5, ed);
    }
    m_ok = new QPushButton(S("&Ok - F12"), this);
    m_ok->setObjectName(S("BtOkConsig"));
    auto *limpar = new QPushButton(S("&Limpar - F2"), this);
    limpar->setObjectName(S("btLimpar"));
    auto *sair = new QPushButton(S("&Sair"), this);
    sair->setObjectName(S("BtSairConsig"));
    for (QPushButton *b : {m_ok, limpar, sair})
        b->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] { confirma(); });
    connect(limpar, &QPushButton::clicked, this, [this] { limpa(); });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(limpar);
    botoes->addWidget(sair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_produto);
    layout->addWidget(m_grade);
    layout->addLayout(botoes);
    resize(640, 300);

    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .esc([this] {
            if (!m_linhas.empty() && !baixar(0)->text().trimmed().isEmpty())
                limpa();
            else
                reject();
        })
        .tecla(Qt::Key_F12, m_ok)
        .tecla(Qt::Key_F2, limpar);
    for (int i = 0; i < int(m_linhas.size()); ++i)
        teclado->tecla(baixar(i), Qt::Key_Return, [this, i] {
            if (validaQuantidadeDaLinha(i)) {
                if (i + 1 < int(m_linhas.size()))
                    baixar(i + 1)->setFocus();
                else
                    m_ok->setFocus();
            }
            return true;
        });
    if (!m_linhas.empty()) {
        m_grade->setCurrentCell(0, 5);
        baixar(0)->setFocus();
        baixar(0)->selectAll();
    }
}

QLineEdit *TFDevLotesConsig::baixar(int linha) const
{
    return qobject_cast<QLineEdit *>(m_grade->cellWidget(linha, 5));
}

bool TFDevLotesConsig::validaQuantidadeDaLinha(int linha)
{
    QLineEdit *ed = baixar(linha);
    LinhaLoteConsignado &l = m_linhas[std::size_t(linha)];
    if (ed->text().trimmed().isEmpty()) {
        l.baixar.reset();
        return true;
    }
    Decimal acima;
    for (int i = 0; i < linha; ++i)
        if (const auto q = FQuantidadeDigitada(baixar(i)->text()))
            acima += *q;
    const shell::Recusa r = FConfereQuantidadeLote(ed->text(), l.saldo, acima, m_quantidadeItem);
    if (!r.aceita()) {
        shell::mostraRecusa(this, r);
        ed->setFocus();
        ed->selectAll();
        return false;
    }
    l.baixar = FQuantidadeDigitada(ed->text());
    ed->setText(mascara(*l.baixar));
    return true;
}

void TFDevLotesConsig::limpa()
{
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        baixar(i)->clear();
        m_linhas[std::size_t(i)].baixar.reset();
    }
    if (!m_linhas.empty())
        baixar(0)->setFocus();
}

void TFDevLotesConsig::confirma()
{
    // What is in the editors counts, checked or not.
    for (int i = 0; i < int(m_linhas.size()); ++i)
        m_linhas[std::size_t(i)].baixar = FQuantidadeDigitada(baixar(i)->text());
    std::vector<LinhaLoteEntrada> conferencia;
    const shell::Recusa r =
        FConfirmaLotesConsignados(m_linhas, m_quantidadeItem, {}, {}, {}, {}, conferencia);
    if (!r.aceita()) {
        shell::mostraRecusa(this, r);
        return;
    }
    accept();
}

bool TFDevLotesConsig::FAbreDoForm(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    for (const char *n : {"CodProd", "Quantidade", "NFOrigem"})
        if (auto *l = qobject_cast<QLineEdit *>(form.controle(S(n))))
            e.defineTexto(S(n), l->text());
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op || (!op->sim("DEVCONSIG") && !op->sim("FATMERCCONSIG")))
        return false;
    db::Conexao &cx = form.conexao();
    const QString empresa = e.sessao().CodEmpresaAtual;
    const QString fornec = e.texto(S("CodFornec"));
    QString cliente = e.codClienteFornecedor;
    if (cliente.isEmpty())
        if (const auto f = fornecedores::leFornecedor(cx, fornec))
            cliente = f->codCliente.trimmed();
    const QString codProd = e.texto(S("CodProd"));
    const QString grade = e.ListaGrades.size() == 1 ? e.ListaGrades.first().section(u'#', 0, 0) : S("0000");
    const QString doc = e.campo(S("NFOrigem")).visivel
                            ? FPedidoNotaOrigem(cx, empresa, cliente, e.texto(S("NFOrigem")))
                            : QString();
    const LotesConsignados lotes =
        FLotesConsignados(cx, *op, empresa, fornec, cliente, codProd, grade, doc, e.MvLotesTmp);
    if (!lotes.recusa.aceita()) {
        e.foco = S("btLote");
        form.aplica();
        shell::mostraRecusa(&form, lotes.recusa);
        return true;
    }
    const Decimal quantidade = shell::FValorDigitado(e.texto(S("Quantidade")));
    TFDevLotesConsig d(lotes.linhas, S("Produto ") + codProd + S(" - ") + e.texto(S("MostraProduto")),
                       quantidade, &form);
    if (d.exec() == QDialog::Accepted)
        FConfirmaLotesConsignados(d.linhas(), quantidade, empresa, e.texto(S("NumeroNf")), codProd, fornec,
                                  e.MvLotesTmp);
    e.foco = S("btLote");
    form.aplica();
    return true;
}

} // namespace compras
