#include "billing/regras/CargaImpostosItem.h"

#include "clients/AcessoCliente.h"
#include "products/TributacaoProduto.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

std::optional<ProdutoImpostosLido> FProdutoImpostos(db::Conexao &conexao, const QString &codProd)
{
    const QString codigo =
        codProd.trimmed().size() < 6 ? shell::FZeroEsquerda(codProd.trimmed(), 6) : codProd.trimmed();
    const std::optional<produtos::TributacaoProduto> t = produtos::FTributacaoProduto(conexao, codigo);
    if (!t)
        return std::nullopt;
    const auto conjunto = [](const produtos::ConjuntoTributacao &c) {
        return ConjuntoIcms{c.aliquota, c.base, c.cst, c.mensagem};
    };
    ProdutoImpostosLido r;
    r.produto.codProd = codigo;
    for (std::size_t i = 0; i < 4; ++i)
        r.produto.regioes[i] = conjunto(t->regioes[i]);
    r.produto.diversos = conjunto(t->diversos);
    r.produto.diversos2 = conjunto(t->diversos2);
    r.produto.aliqIpi = t->aliqIpi;
    r.produto.valorIpi = t->valorIpi;
    r.produto.tipoDiversos = t->tipoDiversos;
    r.produto.segmentoIcmDiversos = t->segmentoIcmDiversos;
    r.aliqIss = t->aliqIss;
    r.servico = t->tipoProd == QLatin1String("S");
    return r;
}

ClienteImpostos FClienteImpostos(db::Conexao &conexao, const QString &codCliente)
{
    ClienteImpostos c;
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (r.vazio())
        return c;
    const db::Linha &l = r.primeira();
    c.estado = l.texto(u"ESTADO").trimmed();
    c.estadoEnt = l.texto(u"ESTADOENT").trimmed();
    c.pessoaFJ = l.texto(u"PESSOA_FJ").trimmed();
    c.inscEst = l.texto(u"INSCEST").trimmed();
    c.tipoCliente = l.texto(u"TIPOCLIENTE").trimmed();
    c.codSegmento = l.texto(u"CODSEGMENTO").trimmed();
    return c;
}

ParametrosImpostos FParametrosImpostos(db::Conexao &conexao)
{
    ParametrosImpostos p;
    for (int i = 0; i < 4; ++i)
        p.regioes[static_cast<std::size_t>(i)] =
            shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("REGIAO0%1").arg(i));
    p.tribUnicaRegiao00 = shell::FParametroSim(conexao, "PARAFAT", "TRIBUNICAREGIAO00");
    // The regional sets are used only when the product form lets them be typed ("S"): a blank setting,
    // as a new database has, is one set for all, or a client of region 03 would take an empty set.
    p.icmsPorRegiao = shell::FParametroSim(conexao, "PARACAD", "ICMSPORREGIAO");
    p.icmsPadrao = Decimal::deTexto(shell::FValorParametro(conexao, "PARACAD", "ICMSPADRAO").trimmed())
                       .value_or(Decimal());
    return p;
}

} // namespace faturamento
