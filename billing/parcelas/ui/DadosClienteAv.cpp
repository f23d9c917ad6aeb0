#include "billing/parcelas/ui/DadosClienteAv.h"

#include "billing/parcelas/ui/BotoesDialogo.h"
#include "registers/AcessoCadastros.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace faturamento {

namespace {

struct CampoTela
{
    const QString &nome;
    const char *rotulo;
    int tamanho;
    int largura; // in characters
};

// COMPLNF's widths.
const CampoTela kCampos[] = {
    {kCampoNome, "Nome", 60, 60},       {kCampoEndereco, "Endereço", 60, 60},
    {kCampoBairro, "Bairro", 30, 30},   {kCampoEstado, "Estado", 2, 3},
    {kCampoCodCidade, "Cidade", 5, 6},  {kCampoCep, "CEP", 9, 10},
    {kCampoCgcCpf, "CNPJ/CPF", 18, 19}, {kCampoInscEst, "Insc. Estadual", 20, 21},
    {kCampoFone, "Fone", 20, 21},       {kCampoEmail, "E-mail", 60, 60},
};

QPointer<TFDadosClienteAv> &aberto()
{
    static QPointer<TFDadosClienteAv> d;
    return d;
}

} // namespace

TFDadosClienteAv::TFDadosClienteAv(db::Conexao &conexao, const QString &codOper, const QString &codCliente,
                                   DestinatarioNota &destinatario, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_destinatario(destinatario)
{
    setObjectName(QStringLiteral("FDadosClienteAv"));
    setWindowTitle(QStringLiteral("Dados do Cliente"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    const QString operacao = shell::nomePorCodigo(m_conexao, cadastros::pesquisaOperacoes(), codOper);
    const QString cliente = shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), codCliente);
    auto *origem = new QLabel(
        QStringLiteral("Operação: %1 - %2    Cliente: %3 - %4").arg(codOper, operacao, codCliente, cliente),
        this);
    origem->setObjectName(QStringLiteral("LbOrigem"));
    layout->addWidget(origem);

    auto *grade = new QGridLayout;
    int linha = 0;
    QWidget *anterior = nullptr;
    for (const CampoTela &c : kCampos) {
        auto *rotulo = new QLabel(QString::fromUtf8(c.rotulo), this);
        auto *e = new QLineEdit(this);
        e->setObjectName(c.nome);
        e->setMaxLength(c.tamanho);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(c.largura, u'M')) * 3 / 4 + 16);
        rotulo->setBuddy(e);
        grade->addWidget(rotulo, linha, 0);
        if (c.nome == kCampoCodCidade) {
            auto *lado = new QHBoxLayout;
            lado->addWidget(e);
            LbCidade = new QLabel(this);
            LbCidade->setObjectName(QStringLiteral("LbCidade"));
            LbCidade->setMinimumWidth(260);
            lado->addWidget(LbCidade, 1);
            grade->addLayout(lado, linha, 1, Qt::AlignLeft);
        } else {
            grade->addWidget(e, linha, 1, Qt::AlignLeft);
        }
        m_campos[c.nome] = e;
        if (anterior)
            setTabOrder(anterior, e);
        anterior = e;
        ++linha;
    }
    layout->addLayout(grade);

    const BotoesOkCancelar botoes = FBotoesOkCancelar(this, layout);
    BtOk = botoes.ok;
    BtCancelar = botoes.cancelar;
    setTabOrder(anterior, BtOk);
    setTabOrder(BtOk, BtCancelar);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(campo(kCampoCodCidade), &QLineEdit::textChanged, this, [this] { mostraCidade(); });

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().esc([this] { reject(); }).tecla(Qt::Key_F10, BtOk);
    for (const auto &[nome, e] : m_campos)
        m_teclado->confere(e, [this, nome] { return confereCampo(nome); });

    naTela(m_destinatario);
    campo(kCampoNome)->setFocus();
}

QLineEdit *TFDadosClienteAv::campo(const QString &nome) const
{
    const auto it = m_campos.find(nome);
    return it == m_campos.end() ? nullptr : it->second;
}

DestinatarioNota TFDadosClienteAv::daTela() const
{
    DestinatarioNota d = m_destinatario;
    d.pessoaFJ = m_pessoaFJ;
    d.nome = campo(kCampoNome)->text();
    d.endereco = campo(kCampoEndereco)->text().trimmed();
    d.bairro = campo(kCampoBairro)->text().trimmed();
    d.codCidade = campo(kCampoCodCidade)->text();
    d.estado = campo(kCampoEstado)->text();
    d.cep = campo(kCampoCep)->text();
    d.cgcCpf = campo(kCampoCgcCpf)->text();
    d.inscEst = campo(kCampoInscEst)->text();
    d.fone = campo(kCampoFone)->text().trimmed();
    d.email = campo(kCampoEmail)->text().trimmed();
    return d;
}

void TFDadosClienteAv::naTela(const DestinatarioNota &d)
{
    campo(kCampoNome)->setText(d.nome);
    campo(kCampoEndereco)->setText(d.endereco);
    campo(kCampoBairro)->setText(d.bairro);
    campo(kCampoCodCidade)->setText(d.codCidade);
    campo(kCampoEstado)->setText(d.estado);
    campo(kCampoCep)->setText(d.cep);
    campo(kCampoCgcCpf)->setText(d.cgcCpf);
    campo(kCampoInscEst)->setText(d.inscEst);
    campo(kCampoFone)->setText(d.fone);
    campo(kCampoEmail)->setText(d.email);
    m_pessoaFJ = d.pessoaFJ;
    mostraCidade();
}

void TFDadosClienteAv::mostraCidade()
{
    const QString cod = campo(kCampoCodCidade)->text().trimmed();
    LbCidade->setText(cod.isEmpty() ? QString()
                                    : shell::nomePorCodigo(m_conexao, cadastros::campos::pesquisaCidades(),
                                                           cod.rightJustified(5, u'0')));
}

bool TFDadosClienteAv::confereCampo(const QString &nome)
{
    DestinatarioNota d = daTela();
    const shell::Recusa r = FVerificaDestinatario(m_conexao, nome, d);
    // The corrected values (padded codes, the document without its mask) go back on screen.
    m_pessoaFJ = d.pessoaFJ;
    campo(nome)->setText(nome == kCampoNome        ? d.nome
                         : nome == kCampoEstado    ? d.estado
                         : nome == kCampoCodCidade ? d.codCidade
                         : nome == kCampoCep       ? d.cep
                         : nome == kCampoCgcCpf    ? d.cgcCpf
                         : nome == kCampoInscEst   ? d.inscEst
                                                   : campo(nome)->text());
    return shell::mostraRecusa(this, r);
}

bool TFDadosClienteAv::BtOkClick()
{
    DestinatarioNota d = daTela();
    const shell::Recusa r = FValidaDestinatario(m_conexao, d);
    naTela(d);
    if (!shell::mostraRecusa(this, r))
        return false;
    m_destinatario = d;
    accept();
    return true;
}

bool PLancaDadosClienteAv(QWidget *formFatura, db::Conexao &conexao, const QString &codOper,
                          const QString &codCliente, DestinatarioNota &destinatario, bool forcar)
{
    if (aberto() || !FAbreDadosClienteAv(conexao, codCliente, forcar))
        return false;
    aberto() = new TFDadosClienteAv(conexao, codOper, codCliente, destinatario, formFatura);
    aberto()->exec();
    delete aberto().data(); // gone already when the form went with it
    return true;
}

} // namespace faturamento
