#include "pdv/encerramento/PropostaEncerramento.h"

#include "security/HashSenha.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

const QString kCampoValor = QStringLiteral("VlrProposta");
const QString kCampoSenha = QStringLiteral("SenhaProposta");

void PRestante(EstadoEncerramento &e)
{
    const Decimal resto = e.TotalVenda - e.ValorPago;
    e.TotalRestante = resto > Decimal() ? resto : Decimal();
}

} // namespace

ParametrosProposta FLeParametrosProposta(db::Conexao &conexao)
{
    ParametrosProposta p;
    p.lucroMinimo = shell::FValorDigitado(shell::FValorParametro(conexao, "PARAFAT", "LUCROMINIMOPROPOSTA"));
    p.hashSenha = shell::FValorParametro(conexao, "PARACAD", "SENHAPROPOSTAHASH").trimmed();
    return p;
}

void PAbreProposta(PropostaEncerramento &p, const EstadoEncerramento &e)
{
    p = {};
    p.VlrPedido = e.TotalVenda;
    p.LucroPedido = FTextoLucro(e, false, false, e.TotalGeral);
}

GeracaoProposta PGeraProposta(PropostaEncerramento &p, const EstadoEncerramento &e,
                              const ParametrosProposta &par, const Decimal &vlrProposta)
{
    GeracaoProposta g;
    p.VlrProposta = vlrProposta;
    if (!(vlrProposta > Decimal())) {
        static_cast<shell::Recusa &>(g) = shell::Recusa::de(kMsgPropostaZero, kCampoValor);
        return g;
    }
    p.acrescimo = !(p.VlrPedido > vlrProposta);
    p.VlrDiferencaP = p.acrescimo ? vlrProposta - p.VlrPedido : p.VlrPedido - vlrProposta;
    // An order of 0 has no percent to give.
    p.PercDescontoP =
        p.VlrPedido.zero() ? Decimal() : (p.VlrDiferencaP * Decimal(100)).dividido(p.VlrPedido, 2);
    p.LucroP = FTextoLucro(e, true, false, vlrProposta);
    if (p.LucroP.isEmpty())
        return g;
    // The plain text groups thousands ("1.150,00"); the typed-number rule reads it back.
    p.LucroProposta = shell::FValorDigitado(FTextoLucro(e, true, true, vlrProposta), 2);
    p.pedeSenha = false;
    if (par.lucroMinimo > p.LucroProposta) {
        p.pedeSenha = true;
        g.avisoLucro = true;
    }
    return g;
}

shell::Recusa brPropotaOkClick(PropostaEncerramento &p, EstadoEncerramento &e, const ParametrosProposta &par,
                               const Decimal &vlrProposta, const QString &senha, bool liberadaRemota)
{
    if (!(vlrProposta > Decimal()))
        return shell::Recusa::de(kMsgPropostaZero, kCampoValor);
    if (senha.trimmed().isEmpty() || p.VlrProposta != vlrProposta)
        PGeraProposta(p, e, par, vlrProposta);
    if (!liberadaRemota && par.lucroMinimo > p.LucroProposta) {
        p.pedeSenha = true;
        if (senha.trimmed().isEmpty())
            return shell::Recusa::de(kMsgSenhaPropostaVazia, kCampoSenha).limpando();
        if (!seguranca::FConfereSenha(senha, par.hashSenha)) {
            shell::Recusa r =
                shell::Recusa::de(shell::kMsgSenhaInvalida, kCampoSenha, shell::TipoMensagem::Exclamacao);
            r.titulo = QStringLiteral("Atenção");
            return r.limpando();
        }
    }
    p.ValorProposta = vlrProposta;
    p.DescontoProposta = p.VlrDiferencaP;
    p.PercProposta = p.PercDescontoP;
    if (vlrProposta < p.VlrPedido) {
        e.Desconto += p.DescontoProposta;
        e.DescontoProposta = p.DescontoProposta;
        e.TotalVenda = p.ValorProposta;
    } else if (vlrProposta > p.VlrPedido) {
        e.Acrescimo += p.DescontoProposta;
        e.TotalVenda = p.ValorProposta;
    }
    p.pedeSenha = false;
    PRestante(e);
    return {};
}

bool FPropostaLiberadaRemota(db::Conexao &conexao, LiberacoesFechamento &liberacoes, const QString &senha)
{
    if (!liberacoes.proposta.pedida())
        return false;
    liberacoes.ChecaLiberacao = true;
    liberacoes.CodSenhaRequisicao = FCodSenhaRequisicao(conexao, liberacoes);
    ChecaLibRemota(conexao, liberacoes, AbaLiberacao::Proposta, senha);
    return liberacoes.proposta.aprovada;
}

QString btCancelarPropostaClick(PropostaEncerramento &p, EstadoEncerramento &e)
{
    const QString lucro = p.LucroPedido;
    e.DescontoProposta = {};
    PRestante(e);
    p = {};
    return lucro;
}

void PLimpaProposta(PropostaEncerramento &p, EstadoEncerramento &e)
{
    if (p.VlrProposta > p.VlrPedido) {
        e.Acrescimo = {};
        e.TotalVenda = p.VlrPedido;
        PRestante(e);
    }
    p.VlrProposta = {};
    p.VlrDiferencaP = {};
    p.PercDescontoP = {};
}

} // namespace pdv
