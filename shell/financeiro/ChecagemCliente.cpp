#include "shell/financeiro/ChecagemCliente.h"

#include "shell/financeiro/Moeda.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace shell {

namespace {

Recusa aviso(const QString &texto)
{
    return Recusa::de(texto).comTitulo(QStringLiteral("Atenção!"));
}

db::Resultado cliente(db::Conexao &c, const QString &codigo)
{
    return c.consultar(
        QStringLiteral("SELECT NOME, CLIBLOQUEADO, ATIVO, LIMITECREDITO, DT_VALCAD FROM CLIENTE "
                       "WHERE CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODCLIENTE"), codigo}});
}

QDate dataMovimento(const Sessao &sessao)
{
    return textoParaData(sessao.DataMovAtual);
}

} // namespace

ClienteValidado FValidaClienteBloqueio(db::Conexao &conexao, CampoCodigo &campo, bool verificaBloqueio)
{
    if (!campo.habilitado || campo.texto.trimmed().isEmpty())
        return {};
    campo.texto = FZeroEsquerda(campo.texto, 8);
    const db::Resultado r = cliente(conexao, campo.texto);
    if (r.vazio())
        return {false, {}, aviso(shell::kMsgClienteNaoCadastrado)};
    const db::Linha &l = r.primeira();
    ClienteValidado v;
    if (verificaBloqueio && l.texto(u"CLIBLOQUEADO") == u"S")
        v.aviso = aviso("Cliente bloqueado!");
    else if (l.texto(u"ATIVO") == u"N")
        v.aviso = aviso("Cliente inativo!");
    else
        return {true, l.texto(u"NOME")};
    campo.texto.clear();
    return v;
}

ClienteValidado FValidaCliente(db::Conexao &conexao, CampoCodigo &campo)
{
    return FValidaClienteBloqueio(conexao, campo, true);
}

Recusa FValidaVendedor(db::Conexao &conexao, CampoCodigo &campo)
{
    if (!campo.habilitado || campo.texto.trimmed().isEmpty())
        return {};
    campo.texto = FZeroEsquerda(campo.texto, 4);
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT 1 FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"),
                          {{QStringLiteral("PCODVENDEDOR"), campo.texto}});
    if (r.vazio()) {
        campo.texto.clear();
        return aviso(shell::kMsgVendedorNaoCadastrado);
    }
    return {};
}

void PSomaDebitosCliente(db::Conexao &conexao, const Sessao &sessao, const QString &codCliente,
                         Decimal &total, bool &temAtraso, bool pararNoAtraso)
{
    const db::Resultado titulos = conexao.consultar(
        QStringLiteral(
            "SELECT DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA FROM DOCUREC "
            "WHERE CODEMPRESA BETWEEN (SELECT MIN(CODEMPRESA) FROM FILIAIS) "
            "AND (SELECT MAX(CODEMPRESA) FROM FILIAIS) "
            "AND CODCLIENTE = :PCODCLIENTE AND SITUACAO IN ('1', '3', '5') "
            "ORDER BY DT_VENCIMENTO"),
        {{QStringLiteral("PCODCLIENTE"), codCliente.left(8)}});
    const QDate hoje = pararNoAtraso ? dataMovimento(sessao) : QDate();
    for (const db::Linha &t : titulos) {
        const QDate vencimento = t.data(u"DT_VENCIMENTO");
        if (pararNoAtraso && vencimento.isValid() && hoje > vencimento) {
            temAtraso = true;
            return;
        }
        const Decimal aberto = t.decimal(u"VALORDOCTO") - t.decimal(u"VALORDESC") - t.decimal(u"VALORPAGO") -
                               t.decimal(u"VALORDEVOL");
        // The title is kept in its own currency; the limit is in the base currency.
        total += FConverteMoeda(
            conexao, sessao, t.texto(u"CODMOEDA"), QLatin1String(MoedaBase),
            vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(), aberto);
    }
}

Recusa FValidaCreditoCliente(db::Conexao &conexao, const Sessao &sessao, CampoCodigo &campo,
                             const Decimal &valorVenda)
{
    if (!campo.habilitado || campo.texto.trimmed().isEmpty())
        return {};
    const db::Resultado r = cliente(conexao, campo.texto);
    if (r.vazio())
        return aviso(shell::kMsgClienteNaoCadastrado);
    const db::Linha &l = r.primeira();
    if (l.texto(u"CLIBLOQUEADO") == u"S") {
        campo.texto.clear();
        return aviso("Este cliente está bloqueado!");
    }
    if (l.texto(u"ATIVO") == u"N") {
        campo.texto.clear();
        return aviso("Este cliente está desativado!");
    }
    const Decimal limite = l.decimal(u"LIMITECREDITO");
    if (limite > Decimal(0)) {
        Decimal total;
        bool atraso = false;
        PSomaDebitosCliente(conexao, sessao, campo.texto, total, atraso, false);
        if (limite < total + valorVenda)
            return aviso("Atenção!\rO saldo deste cliente irá ultrapassar o limite de crédito do mesmo.\r"
                         "Esta venda será autorizada somente através da senha de liberação!");
    }
    const db::Resultado paracad =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 BLOQCLIDEBITO FROM PARACAD"));
    if (!paracad.vazio() && paracad.primeira().texto(u"BLOQCLIDEBITO") == u"S") {
        Decimal total;
        bool atraso = false;
        PSomaDebitosCliente(conexao, sessao, campo.texto, total, atraso, true);
        if (atraso)
            return aviso("Atenção: Este cliente possui título(s) em débito(s). Crédito bloqueado.");
    }
    const QDate validade = l.data(u"DT_VALCAD");
    if (validade.isValid() && dataMovimento(sessao) > validade)
        return aviso("Atenção: A data de validade do cadastro deste cliente acabou.\r"
                     "Para que o mesmo possa ter crédito é necessário renovar o cadastro!");
    return {};
}

} // namespace shell
