#include "billing/boletos/Titulo.h"

#include "billing/boletos/BoletaPersonal.h"
#include "billing/boletos/BoletoCode.h"
#include "billing/boletos/NossoNumero.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"

#include <functional>

namespace boletos {

namespace {

QString soDigitos(const QString &t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit())
            r += c;
    return r;
}

// "1234-5" → "1234"; the part before the check digit.
QString semDigito(const QString &t)
{
    const qsizetype traco = t.lastIndexOf(QLatin1Char('-'));
    return soDigitos(traco >= 0 ? t.left(traco) : t);
}

// Modulo 11 with weights 2..7 from the right: remainder 1 gives "P", remainder 0 gives "0".
QString modulo11Base7P(const QString &numero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += numero[i].digitValue() * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (resto == 0)
        return QStringLiteral("0");
    if (resto == 1)
        return QStringLiteral("P");
    return QString::number(11 - resto);
}

struct RegraBanco
{
    const char *codigo;
    const char *nome;
    std::function<QString(const TgbTitulo &)> digito;
    std::function<QString(const TgbTitulo &)> campoLivre; // empty: no layout
};

QString carteira(const TgbTitulo &t, int n)
{
    return FZerosEsquerdaNFe(soDigitos(t.Carteira.section(QLatin1Char('-'), 0, 0)), n);
}

// Only banks whose collection manuals gave the rule; any other is refused.
const std::vector<RegraBanco> &regras()
{
    static const std::vector<RegraBanco> r = {
        {"237", "Banco Bradesco S.A.",
         [](const TgbTitulo &t) {
             return modulo11Base7P(carteira(t, 2) + FZerosEsquerdaNFe(t.NossoNumero, 11));
         },
         [](const TgbTitulo &t) {
             const TgbContaBancaria &c = t.Cedente.ContaBancaria;
             return FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) + carteira(t, 2) +
                    FZerosEsquerdaNFe(soDigitos(t.NossoNumero), 11) +
                    FZerosEsquerdaNFe(semDigito(c.NumeroConta), 7) + QStringLiteral("0");
         }},
        {"341",
         "Itaú Unibanco S.A.",
         [](const TgbTitulo &t) {
             static const QStringList semAgenciaConta = {QStringLiteral("112"), QStringLiteral("126"),
                                                         QStringLiteral("131"), QStringLiteral("146"),
                                                         QStringLiteral("150"), QStringLiteral("168")};
             const TgbContaBancaria &c = t.Cedente.ContaBancaria;
             const QString cart = carteira(t, 3);
             const QString base = cart + FZerosEsquerdaNFe(t.NossoNumero, 8);
             const QString numero = semAgenciaConta.contains(cart)
                                        ? base
                                        : FZerosEsquerdaNFe(semDigito(c.CodigoAgencia), 4) +
                                              FZerosEsquerdaNFe(semDigito(c.NumeroConta), 5) + base;
             return QString::number(BoletoCode::modulo10(numero));
         },
         {}},
    };
    return r;
}

const RegraBanco *regra(const QString &banco)
{
    for (const RegraBanco &r : regras())
        if (banco == QLatin1String(r.codigo))
            return &r;
    return nullptr;
}

[[noreturn]] void recusaBanco(const TgbBanco &b)
{
    throw shell::ErroNegocio(
        QStringLiteral("Cálculo do dígito do Nosso Número não disponível para o banco ") + b.Codigo() +
        QStringLiteral(" ") + b.Nome());
}

} // namespace

void TgbBanco::setCodigo(const QString &codigo)
{
    m_codigo = FZerosEsquerdaNFe(codigo.trimmed(), 3);
}

QString TgbBanco::Digito() const
{
    return {};
}

QString TgbBanco::Nome() const
{
    const RegraBanco *r = regra(m_codigo);
    return r ? QString::fromUtf8(r->nome) : QString();
}

bool temRegraNossoNumero(const QString &banco3)
{
    return regra(banco3) != nullptr;
}

bool temCampoLivre(const QString &banco3)
{
    const RegraBanco *r = regra(banco3);
    return r && r->campoLivre;
}

QString TgbTitulo::FCalculaDigitoNossoNumero() const
{
    const RegraBanco *r = regra(banco());
    if (!r)
        recusaBanco(Cedente.ContaBancaria.Banco);
    return r->digito(*this);
}

QString TgbTitulo::campoLivre() const
{
    const RegraBanco *r = regra(banco());
    if (!r || !r->campoLivre) {
        const TgbBanco &b = Cedente.ContaBancaria.Banco;
        throw shell::ErroNegocio(QStringLiteral("Código de barras não disponível para o banco ") +
                                 b.Codigo() + QStringLiteral(" ") + b.Nome());
    }
    return r->campoLivre(*this);
}

QString TgbTitulo::codigoBarras() const
{
    return BoletoCode::codigoBarras(banco(), DataVencimento, ValorDocumento, campoLivre());
}

QString TgbTitulo::linhaDigitavel() const
{
    return BoletoCode::formataLinha(BoletoCode::linhaDigitavel(codigoBarras()));
}

void TgbTitulo::PPreencheBoletaPersonal(TFBoletaPersonal &rel) const
{
    const QString cb = codigoBarras();
    rel.codigoBarras = cb;
    rel.linhaDigitavel = BoletoCode::formataLinha(BoletoCode::linhaDigitavel(cb));
    rel.txtLocalPagamento = LocalPagamento;
    rel.txtCedente = Cedente.Nome;
    rel.txtDataDocumento = DataDocumento.toString(QStringLiteral("dd/MM/yyyy"));
    rel.txtEspecieDocto = EspecieDocto;
    rel.txtAceite = Aceite;
    rel.txtCarteira = Carteira;
    rel.txtUsoBanco = UsodoBanco;
    rel.txtSacadoDocumento = Sacado.NumeroCPFCGC;
    const TgbEndereco &e = Sacado.Endereco;
    rel.txtSacadoEndereco = {e.Rua + (e.Bairro.isEmpty() ? QString() : QStringLiteral(" - ") + e.Bairro),
                             e.CEP.left(8) + QStringLiteral(" ") + e.Cidade + QStringLiteral(" - ") +
                                 e.Estado.left(2)};
    rel.txtInstrucoes = Instrucoes;
}

void PLegendasBoletaPersonal(const TgbTitulo &t, TFBoletaPersonal &rel)
{
    const TgbBanco &b = t.Cedente.ContaBancaria.Banco;
    rel.txtNomeBanco = rel.txtNomeBanco2 = b.Nome();
    // a bank whose own digit the table lacks shows its code alone
    rel.txtCodigoBanco = rel.txtCodigoBanco2 =
        b.Digito().isEmpty() ? b.Codigo() : b.Codigo() + QStringLiteral("-") + b.Digito();
    rel.txtDataVencimento = rel.txtDataVencimento2 = t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy"));
    const QString &agencia = t.Cedente.ContaBancaria.CodigoAgencia;
    // the agency carries its digit after a "-" as invoicing fills it
    rel.txtAgenciaCodigoCedente = rel.txtAgenciaCodigoCedente2 =
        agencia + QStringLiteral(" / ") + t.Cedente.CodigoCedente;
    rel.txtEspecieMoeda = rel.txtEspecieMoeda2 = QStringLiteral("R$");
    rel.txtQuantidadeMoeda = rel.txtQuantidadeMoeda2 = QString();
    rel.txtValorDocumento = rel.txtValorDocumento2 =
        shell::formataMascara(QStringLiteral("###,###,###0.00"), t.ValorDocumento);
    const QString digito = t.NossoNumero.isEmpty() ? QString() : t.FCalculaDigitoNossoNumero();
    rel.txtNossoNumero = rel.txtNossoNumero2 =
        digito.isEmpty() ? t.NossoNumero : t.NossoNumero + QStringLiteral("-") + digito;
    rel.txtValorDescontoAbatimento = rel.txtValorMoraMulta = rel.txtValorCobrado = QString();
    rel.txtNumeroDocumento = t.SeuNumero;
    rel.txtSacadoNome = rel.txtSacadoNome2 = t.Sacado.Nome;
}

} // namespace boletos
