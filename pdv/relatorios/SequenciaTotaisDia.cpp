#include "pdv/relatorios/SequenciaTotaisDia.h"

#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A stored order number as an integer; -1 when it is not a whole number.
qint64 numero(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

qint64 numeroDe(const db::Resultado &r, QStringView coluna)
{
    if (r.vazio() || r.primeira().nulo(coluna))
        return -1;
    return numero(r.primeira().texto(coluna));
}

// At most 48 numbers are examined in one gap.
constexpr qint64 kMaiorLacuna = 49;

} // namespace

qint64 FGeradorPedidoPdv(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(S("select gen_Id(G_CodPedido_Pdv,0) as IdAtual from rdb$database "));
    return r.vazio() ? -1 : r.primeira().inteiro(u"IDATUAL");
}

FaixaPedidos FCalculaFaixaPedidos(db::Conexao &conexao, const shell::Sessao &sessao,
                                  const ContextoTotaisDia &contexto)
{
    FaixaPedidos f;
    const QDate ini = contexto.filtros.ini(), fim = contexto.filtros.fim();
    f.anterior = numeroDe(
        conexao.consultar(
            S("select Max(CodPedido) as CodAnt from PedidoC  where codEmpresa = "
              ":PCodempresa and TipoPedido = :PTipoPedido  and DataPedido < :PData "),
            {{S("PCodempresa"), sessao.CodEmpresaAtual}, {S("PTipoPedido"), S("55")}, {S("PData"), ini}}),
        u"CODANT");
    const QString faixa =
        S(" as CodFim from PedidoC  where CodEmpresa = :PCodEmpresa and TipoPedido = :PTipoPedido "
          " and DataPedido between :PDataIni and :PDataFim ");
    const auto consulta = [&](const char *funcao, const QDate &de, const QDate &ate) {
        return conexao.consultar(S("select ") + S(funcao) + S("(CodPedido)") + faixa,
                                 {{S("PCodEmpresa"), sessao.CodEmpresaAtual},
                                  {S("PTipoPedido"), S("55")},
                                  {S("PDataIni"), de},
                                  {S("PDataFim"), ate}});
    };
    const QDate seguinte = fim.addDays(1);
    db::Resultado ultima = consulta("Min", seguinte, seguinte);
    if (ultima.vazio() || ultima.primeira().nulo(u"CODFIM")) {
        if (!contexto.parametros.numerarPdvAuto) {
            ultima = consulta("Max", ini, fim);
        } else if (!contexto.parametros.usarGenPdv) {
            const db::Resultado r = conexao.consultar(
                S("select max(NumeroPdv) as MaxCodPedido from npdv where codempresa = :codempresa"),
                {{S("codempresa"), sessao.CodEmpresaAtual}});
            if (!r.vazio() && !r.primeira().nulo(u"MAXCODPEDIDO") &&
                r.primeira().inteiro(u"MAXCODPEDIDO") > 0)
                f.proximo = r.primeira().inteiro(u"MAXCODPEDIDO") + 1;
        } else {
            f.proximo = FGeradorPedidoPdv(conexao);
        }
    }
    if (f.proximo == -1)
        f.proximo = numeroDe(ultima, u"CODFIM");
    return f;
}

SequenciaPedidos::SequenciaPedidos(db::Conexao &conexao, const shell::Sessao &sessao,
                                   ContextoTotaisDia &contexto)
    : m_conexao(conexao), m_sessao(sessao), m_contexto(contexto), m_anterior(contexto.faixa.anterior)
{
}

void SequenciaPedidos::PAntesDoPedido(impressao::TPrintFast &pf, const QString &codEmpresa,
                                      const QString &tipoPedido, const QString &codPedido)
{
    const qint64 a = numero(codPedido);
    qint64 &p = m_anterior;
    if (a - p > kMaiorLacuna)
        p = a - kMaiorLacuna;
    if (p >= 0 && a - p > 1 && a - p <= kMaiorLacuna && m_contexto.filtros.checaAusentes)
        for (qint64 n = p + 1; n < a; ++n)
            PExamina(pf, codEmpresa, tipoPedido, n, true);
    p = a;
}

void SequenciaPedidos::PAposUltimo(impressao::TPrintFast &pf)
{
    const qint64 b = m_contexto.faixa.proximo;
    qint64 &p = m_anterior;
    if (m_contexto.filtros.checaAusentes && b != -1) {
        if (b - p > kMaiorLacuna)
            p = b - kMaiorLacuna;
        if (p != -1 && b - p > 1 && b - p <= kMaiorLacuna)
            for (qint64 n = p + 1; n < b; ++n)
                PExamina(pf, m_sessao.CodEmpresaAtual, S("55"), n, false);
    }
    if (m_contexto.parametros.importaPedidoEcf && m_contexto.filtros.impPdvExcluidos) {
        const QString excluidos = FPedidosExcluidos(m_conexao, m_sessao, m_contexto);
        if (!excluidos.isEmpty()) {
            pf.PEscreve(QString(), 0, true);
            pf.PEscreve(QString(), 0, true);
            pf.PEscreve(S("PEDIDOS EXCLUÍDOS :  ") + excluidos, 0, true);
            pf.PEscreve(QString(), 0, true);
        }
    }
}

void SequenciaPedidos::PExamina(impressao::TPrintFast &pf, const QString &codEmpresa,
                                const QString &tipoPedido, qint64 n, bool comUsuario)
{
    PVerificaInterrupcao(m_contexto, pf);
    const QString codigo = shell::FZeroEsquerda(QString::number(n), 8);
    const db::Resultado r = m_conexao.consultar(
        S("SELECT PEDIDOC.CODPEDIDO, PEDIDOC.DATAPEDIDO, PEDIDOC.FATURADO, PEDIDOC.CODVENDEDOR, "
          "PEDIDOC.USUARIO, "
          "PEDIDOC.TOTALPEDIDO, PEDIDOC.CODPEDIDOVENDA, PEDIDOC.CODORC, CLIENTE.NOME AS NOMECLIENTE, "
          "VENDEND.NOME AS NOMEVENDEDOR FROM PEDIDOC LEFT JOIN CLIENTE ON (CLIENTE.CODCLIENTE = "
          "PEDIDOC.CODCLIENTE) LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR) WHERE "
          "PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = :PTIPOPEDIDO AND PEDIDOC.CODPEDIDO = "
          ":PCODPEDIDO"),
        {{S("PCODEMPRESA"), codEmpresa}, {S("PTIPOPEDIDO"), tipoPedido}, {S("PCODPEDIDO"), codigo}});
    if (r.vazio()) {
        pf.PEscreve(codigo, 0, false);
        pf.PEscreve(S("* * * * * AUSENTE * * * * *"), 42, true);
        return;
    }
    const db::Linha &l = r.primeira();
    const FiltrosTotaisDia &f = m_contexto.filtros;
    if (!l.texto(u"CODPEDIDOVENDA").trimmed().isEmpty())
        return;
    if (!f.codVendedor.trimmed().isEmpty() && l.texto(u"CODVENDEDOR") != f.codVendedor)
        return;
    if (comUsuario && !f.usuario.trimmed().isEmpty() && l.texto(u"USUARIO") != f.usuario)
        return;
    pf.PEscreve(l.texto(u"CODPEDIDO"), 0, false);
    pf.PEscreve(l.nulo(u"NOMECLIENTE") ? QString(11, u'?') : l.texto(u"NOMECLIENTE").left(24).left(11), 9,
                false);
    PEscreveValor(pf, S("###,##0.00"), l.decimal(u"TOTALPEDIDO"), 21, false);
    if (l.texto(u"FATURADO") != u"S") {
        pf.PEscreve(S("* * * * * NAO FATURADO * * * * *"), 40, false);
    } else {
        const QDate data = l.data(u"DATAPEDIDO");
        if (data.isValid() && f.ini() <= data && data <= f.fim())
            pf.PEscreve(S("* * * * * PROBLEMA DESCONHECIDO * * * * *"), 36, false);
        else
            pf.PEscreve(S("* * * * * FORA DE ORDEM * * * * *"), 40, false);
    }
    pf.PEscreve(l.texto(u"CODVENDEDOR") + u' ' + l.texto(u"NOMEVENDEDOR").left(8), 136, false);
    pf.PEscreve(l.texto(u"CODORC"), 150, true);
}

QString FPedidosExcluidos(db::Conexao &conexao, const shell::Sessao &sessao,
                          const ContextoTotaisDia &contexto)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                            "'55' AND FATURADO = 'X' "
                            "AND DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM ORDER BY CODPEDIDO"),
                          {{S("PCODEMPRESA"), sessao.CodEmpresaAtual},
                           {S("PDATAINI"), contexto.filtros.ini()},
                           {S("PDATAFIM"), contexto.filtros.fim()}});
    QString texto;
    int n = 0;
    for (const db::Linha &l : r) {
        if (!texto.isEmpty())
            texto += S(", ");
        texto += l.texto(u"CODPEDIDO");
        if (++n == 15)
            texto += u'\r';
    }
    return texto;
}

} // namespace pdv
