#include "fiscal/sintegra/Conhecimentos.h"

#include "shell/db/Conexao.h"
#include "shell/texto/Funcoes.h"

namespace sintegra {

#define S QStringLiteral

DirecaoCfop PDefineEntradaSaida(TDMSintegra &dm, const QString &numero, const QString &cfop)
{
    const QString limpo = QString(cfop).remove(QLatin1Char('/')).trimmed();
    if (limpo.isEmpty()) {
        dm.PAdicionaErro(S("Atenção!!!\rO CFOP da nota ") + numero + S(" está em branco."));
        return DirecaoCfop::EmBranco;
    }
    const QChar primeiro = limpo.at(0);
    if (primeiro < QLatin1Char('0') || primeiro > QLatin1Char('9')) {
        return DirecaoCfop::Invalida;
    }
    const int digito = primeiro.digitValue();
    return digito < 5 || digito == 8 ? DirecaoCfop::Entrada : DirecaoCfop::Saida;
}

std::vector<ConhecimentoEntrada> FConhecimentosPeriodo(db::Conexao &conexao, const QString &tabela,
                                                       const shell::Sessao &sessao, const QDate &inicio,
                                                       const QDate &fim)
{
    const bool materiais = tabela == kTabelaMateriais;
    // The table's name is one of two constants, never outside input.
    const QString t = materiais ? kTabelaMateriais : kTabelaProdutos;
    const QString proprias = materiais ? S("CAST('3' AS VARCHAR(1)) AS SITFRETECONHEC, "
                                           "CAST('  ' AS VARCHAR(2)) AS SERIEFRETECONHEC, "
                                           "CAST('CTR' AS VARCHAR(5)) AS ESPECIECONHEC, "
                                           "N.DT_EMISSAOCONHEC AS DT_EMISSAOFRETE")
                                       : S("N.SITFRETECONHEC, N.SERIEFRETECONHEC, N.ESPECIECONHEC, "
                                           "N.DT_CONHECFRETE AS DT_EMISSAOFRETE");
    const QString sql =
        S("SELECT DISTINCT N.FRETECONHEC, N.ICMCONHEC, N.BASEICMCONHEC, N.NOPFRETECONHEC, N.NUMEROCONHEC, "
          "TRANSPT.ESTADO, TRANSPT.CGCCPF, TRANSPT.INSCEST, CIDADES.ESTADO AS ESTADOCIDADE, N.CIFFOB, "
          "N.DT_ENTRADA, TRANSPT.CODEMFORNECE, TRANSPT.NOME, TRANSPT.ENDERECO, TRANSPT.BAIRRO, TRANSPT.FONE, "
          "TRANSPT.FAX, CIDADES.CIDADE, CDOPERC.GERALIVROS, ") +
        proprias + S(", TRANSPT.CEP, N.DT_EMISSAO, CIDADESFORNECE.ESTADO AS ESTADOFORNECE FROM ") + t +
        S(" N INNER JOIN CDOPERC ON CDOPERC.CODOPER = N.CODOPER "
          "INNER JOIN FORNECE ON FORNECE.CODFORNEC = N.CODFORNEC "
          "INNER JOIN TRANSPT ON TRANSPT.CODTRANSPT = N.CODTRANSPT "
          "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = TRANSPT.CODCIDADE "
          "LEFT JOIN CIDADES CIDADESFORNECE ON CIDADESFORNECE.CODCIDADE = FORNECE.CODCIDADE "
          "WHERE N.FRETECONHEC > 0 AND COALESCE(CDOPERC.GERALIVROS, '') <> '2' "
          "AND COALESCE(N.CIFFOB, '') <> 'C' AND N.CODEMPRESA = :PCODEMPRESA "
          "AND N.DT_ENTRADA BETWEEN :PDATAINI AND :PDATAFIM "
          "ORDER BY N.DT_ENTRADA, N.NUMEROCONHEC");
    const db::Resultado r = conexao.consultar(
        sql, {{S("PCODEMPRESA"), sessao.CodEmpresaAtual}, {S("PDATAINI"), inicio}, {S("PDATAFIM"), fim}});
    std::vector<ConhecimentoEntrada> lista;
    for (const db::Linha &l : r) {
        ConhecimentoEntrada c;
        c.FreteConhec = l.decimal(u"FRETECONHEC");
        c.ICMConhec = l.decimal(u"ICMCONHEC");
        c.BaseICMConhec = l.decimal(u"BASEICMCONHEC");
        c.NOPFreteConhec = l.texto(u"NOPFRETECONHEC");
        c.NumeroConhec = l.texto(u"NUMEROCONHEC");
        c.Estado = l.texto(u"ESTADO");
        c.CGCCPF = l.texto(u"CGCCPF");
        c.InscEst = l.texto(u"INSCEST");
        c.CifFob = l.texto(u"CIFFOB");
        c.Dt_Entrada = l.data(u"DT_ENTRADA");
        c.CodEmFornece = l.texto(u"CODEMFORNECE");
        c.Nome = l.texto(u"NOME");
        c.Endereco = l.texto(u"ENDERECO");
        c.Bairro = l.texto(u"BAIRRO");
        c.Fone = l.texto(u"FONE");
        c.Fax = l.texto(u"FAX");
        if (!l.nulo(u"CIDADE")) {
            c.Cidade = l.texto(u"CIDADE");
        }
        c.GeraLivros = l.texto(u"GERALIVROS");
        c.SitFreteConhec = l.texto(u"SITFRETECONHEC");
        c.SerieFreteConhec = l.texto(u"SERIEFRETECONHEC");
        c.EspecieConhec = l.texto(u"ESPECIECONHEC");
        c.CEP = l.texto(u"CEP");
        c.Dt_Emissao = l.data(u"DT_EMISSAO");
        c.Dt_EmissaoFrete = l.data(u"DT_EMISSAOFRETE");
        c.EstadoFornece = l.texto(u"ESTADOFORNECE");
        lista.push_back(std::move(c));
    }
    return lista;
}

void PGeraRegistrosConhecimentos(TDMSintegra &dm, const ContextoEntradas &contexto,
                                 const std::vector<ConhecimentoEntrada> &conhecimentos)
{
    const int total = static_cast<int>(conhecimentos.size());
    dm.PMostraPasso(S("Verificando Conhecimento de Transporte"), 0, total);
    int feitos = 0;
    for (const ConhecimentoEntrada &c : conhecimentos) {
        const QString numero = shell::FZeroEsquerda(shell::FAlinhaDireita(c.NumeroConhec, 6), 6);
        dm.PMostraPasso(S("Verificando Conhecimento de Transporte ") + numero, ++feitos, total);
        if (!c.Cidade) {
            dm.PAdicionaErro(S("Cidade do cliente ") + c.Nome + S(" não foi encontrada!!!"));
        }
        const QString cnpj = FCnpjRegistro(c.CGCCPF);
        const QString inscricao = FInscricaoRegistro(c.InscEst);
        dm.UFAtual = c.Estado;
        const QString serie = c.SerieFreteConhec.trimmed();
        const QString modelo = c.EspecieConhec.startsWith(QLatin1String("CTA")) ? S("10") : S("08");
        QString cfop = c.NOPFreteConhec.left(4);
        // An output CFOP keyed from the bill becomes the entry's, by the supplier's state.
        if (!cfop.isEmpty() && cfop.at(0) > QLatin1Char('4')) {
            cfop = (dm.UFEmpresa != c.EstadoFornece ? QLatin1Char('2') : QLatin1Char('1')) + cfop.mid(1);
        }
        if (PDefineEntradaSaida(dm, numero, cfop) == DirecaoCfop::Invalida) {
            dm.PAdicionaErro(S("Conhecimento ") + numero + S(", Serie ") + serie + S(" com CFOP inválido (") +
                             cfop + S("): não foi gerado."));
            continue;
        }
        cfop =
            FCorrigeCfopEstado(dm, cfop, dm.UFEmpresa, c.Estado.trimmed(), S("Conhecimento "), numero, serie);

        Decimal base, icms, isenta, outras;
        QString cifFob = S("0");
        if (c.CifFob == QLatin1String("F")) {
            cifFob = S("2");
            base = c.BaseICMConhec;
            icms = c.ICMConhec;
        }
        const Decimal resto = FNaoNegativo(c.FreteConhec - c.BaseICMConhec);
        if (c.SitFreteConhec == QLatin1String("2")) {
            isenta = resto;
        } else {
            outras = resto;
        }
        Registro70 r;
        r.CGC = cnpj;
        r.Inscricao = inscricao.trimmed().isEmpty() ? S("ISENTO") : inscricao;
        r.DataEmissao = c.Dt_Entrada.toString(S("yyyyMMdd"));
        r.uf = c.Estado;
        r.Modelo = modelo;
        r.Serie = serie;
        r.SubSerie = S("  ");
        r.Numero = numero;
        r.CFOP = cfop;
        r.ciffob = cifFob;
        r.Situacao = S("N");
        r.VlrTotal = c.FreteConhec;
        r.BaseCalc = base;
        r.VlrIcms = icms;
        r.Isenta = isenta;
        r.outras = outras;
        r.CodEmiDest = c.CodEmFornece;
        r.NomeEmiDest = c.Nome;
        r.Dt_Entrada = c.Dt_Entrada.toString(S("dd/MM/yyyy"));
        r.Dt_EmissaoOriginal = c.Dt_EmissaoFrete.toString(S("dd/MM/yyyy"));
        r.Especie = c.EspecieConhec;
        dm.PAdicionaTipo70(r);
        if (!contexto.GeraSAPI) {
            continue;
        }
        Registro88SP04 s;
        s.CNPJ = cnpj;
        s.IE = r.Inscricao;
        s.DataEmissao = r.DataEmissao;
        s.uf = c.Estado;
        s.Modelo = modelo;
        s.Serie = serie;
        s.SubSerie = S("  ");
        s.Numero = numero;
        s.CFOP = cfop;
        s.ciffob = cifFob;
        s.Situacao = S("N");
        s.Aliquota = S("0000");
        s.AliqInterna = S("0000");
        s.VlrTotal = c.FreteConhec;
        s.BaseCalc = base;
        s.VlrIcms = icms;
        s.Isenta = isenta;
        s.outras = outras;
        dm.PAdicionaTipo88SP04(s);
    }
}

void PVerificaConhecimentos(const BancosEntrada &bancos, const shell::Sessao &sessao, TDMSintegra &dm,
                            const ContextoEntradas &contexto, const QDate &inicio, const QDate &fim)
{
    dm.PMostraPasso(S("Verificando Conhecimento de Transporte"));
    // Each half on its register's own connection: the materials database may be a separate one.
    PGeraRegistrosConhecimentos(dm, contexto,
                                FConhecimentosPeriodo(bancos.local, kTabelaMateriais, sessao, inicio, fim));
    PGeraRegistrosConhecimentos(
        dm, contexto, FConhecimentosPeriodo(bancos.principal, kTabelaProdutos, sessao, inicio, fim));
    dm.PMostraPasso(S("Verificando Conhecimento de Transporte"));
}

} // namespace sintegra
