#include "stock/ui/ImpOrcam.h"

#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "stock/ui/GradeTeclado.h"
#include "stock/ui/InfSeriais.h"
#include "stock/ui/PesqOrc.h"
#include "stock/ui/ValidaItensOrcamento.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace estoque {

TFImpOrcam::TFImpOrcam(db::Conexao &conexao, ModeloImpOrcam::Origem origem, const QString &codPedido,
                       QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_modelo(conexao, shell::sessaoAtual(), origem, codPedido)
{
    setObjectName(QStringLiteral("FImpOrcam"));
    setWindowTitle(QStringLiteral("Importação de Orçamento"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    CodEmpresa = new QLineEdit(shell::globais().CodEmpresaAtual, this);
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setFixedWidth(50);
    CodOrc = new QLineEdit(this);
    CodOrc->setMaxLength(8);
    CodOrc->setFixedWidth(90);
    Cliente = FCampoExibicao(this, 320);
    DataOrc = FCampoExibicao(this, 90);
    TotalOrc = FCampoExibicao(this, 110);
    TotalOrc->setAlignment(Qt::AlignRight);
    Prazo = FCampoExibicao(this, 50);
    NumItens = FCampoExibicao(this, 50);
    Grupos = FCampoExibicao(this, 320);
    f->addRow(QStringLiteral("Empresa"), CodEmpresa);
    f->addRow(QStringLiteral("Orçamento"), CodOrc);
    f->addRow(QStringLiteral("Cliente"), Cliente);
    f->addRow(QStringLiteral("Data Orçamento"), DataOrc);
    f->addRow(QStringLiteral("Total orçamento"), TotalOrc);
    f->addRow(QStringLiteral("Prazo"), Prazo);
    f->addRow(QStringLiteral("Número de Itens"), NumItens);
    f->addRow(QStringLiteral("Grupos Produtos"), Grupos);
    v->addLayout(f);
    auto *b = new QHBoxLayout;
    b->addStretch();
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    FAdicionaBotoes(b, {BtOk, BtSair});
    v->addLayout(b);

    pesquisa = [this](const QString &empresa) {
        TFPesqOrc d(m_conexao, this);
        return d.FPesquisaOrcamento(empresa);
    };
    m_modelo.defineInformaSeriais([this](TComponentesKit &componentes, const QString &pedido) {
        mostraMensagens();
        TFItensInfSeriais d(m_conexao, componentes, pedido, this);
        // The lists stay with the dialog while the item list is built from them.
        m_series = d.FInformaSeriais();
    });
    m_modelo.defineValidaItens(
        [this](const QString &codOrc, const QString &codEmpresa, std::vector<ItemOrcImportado> &itens) {
            mostraMensagens();
            TFValidaItensOrcamento d(m_conexao, codOrc, codEmpresa, itens, this);
            return d.FValidaItens();
        });
    connect(CodOrc, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t.isEmpty())
            for (QLineEdit *e : {Cliente, DataOrc, TotalOrc, Prazo, NumItens, Grupos})
                e->clear();
    });
    connect(BtOk, &QPushButton::clicked, this, [this] { confirma(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->antesDosControles()
        .confere(CodEmpresa,
                 [this] {
                     const bool ok = m_modelo.validaEmpresa(CodEmpresa->text());
                     mostraMensagens();
                     CodEmpresa->setText(m_modelo.codEmpresa());
                     return ok;
                 })
        .confere(CodOrc, [this] { return validaOrcamento(); });
}

bool TFImpOrcam::validaOrcamento()
{
    if (CodOrc->text().trimmed().isEmpty() && pesquisa)
        CodOrc->setText(pesquisa(CodEmpresa->text().trimmed()));
    const bool ok = m_modelo.validaOrcamento(CodOrc->text());
    mostraCabecalho();
    return ok;
}

void TFImpOrcam::mostraMensagens()
{
    shell::mostraAvisos(std::exchange(m_modelo.mensagens, {}));
}

void TFImpOrcam::mostraCabecalho()
{
    mostraMensagens();
    const auto &c = m_modelo.cabecalho();
    CodOrc->setText(m_modelo.codOrc());
    const bool vazio = m_modelo.codOrc().isEmpty() || c.nomeCliente.isEmpty();
    Cliente->setText(vazio ? QString() : c.nomeCliente);
    DataOrc->setText(vazio ? QString() : c.dataOrcamento.toString(QStringLiteral("dd/MM/yyyy")));
    TotalOrc->setText(
        vazio ? QString()
              : shell::FFormataNumero(QStringLiteral("###,###,##0.00"), c.totalOrcamento).trimmed());
    Prazo->setText(vazio ? QString() : c.codPrazo);
    NumItens->setText(vazio ? QString() : QString::number(c.numeroItens));
    Grupos->setText(vazio ? QString() : c.grupos);
}

bool TFImpOrcam::confirma()
{
    if (CodOrc->text().trimmed().isEmpty() && pesquisa)
        CodOrc->setText(pesquisa(CodEmpresa->text().trimmed()));
    const bool ok = m_modelo.confirma(CodEmpresa->text(), CodOrc->text(), m_resultado);
    mostraCabecalho();
    if (ok)
        accept();
    else
        CodOrc->setFocus();
    return ok;
}

void TFImpOrcam::FSelecionaOrcamento(TOrcamentoImportado &resultado)
{
    CodEmpresa->setFocus();
    if (exec() == QDialog::Accepted) {
        resultado = m_resultado;
        return;
    }
    resultado.CodOrc.clear();
}

} // namespace estoque
