#include "fiscal/sintegra/Registros88.h"

#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Senhas.h"

#include <QSet>

namespace sintegra {

namespace {

qint64 contagem(db::Conexao &conexao, const QString &sql, const shell::Sessao &sessao, const OpcoesGeracao &o)
{
    return conexao
        .consultar(sql, {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
                         {QStringLiteral("INICIO"), shell::textoParaData(o.DataInicial)},
                         {QStringLiteral("FIM"), shell::textoParaData(o.DataFinal)}})
        .primeira()
        .inteiro(u"N");
}

void semMovimento(Tabela<Registro88SemMovimento> &tabela, const TDMSintegra &dm, const QString &mensagem)
{
    tabela.acrescenta({dm.CNPJEmpresa, mensagem, shell::FEspacos(73)});
}

QString numeroComoTexto(const db::Linha &l, QStringView coluna)
{
    return l.nulo(coluna) ? QStringLiteral("0") : l.decimal(coluna).normalizado().texto();
}

} // namespace

void PGeraSemMovimentoEntradas(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                               TDMSintegra &dm)
{
    const qint64 n = contagem(
        conexao,
        QStringLiteral(
            "SELECT COUNT(*) AS N FROM NFENTRC INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFENTRC.CODOPER "
            "WHERE NFENTRC.CODEMPRESA = :EMPRESA AND NFENTRC.DT_ENTRADA BETWEEN :INICIO AND :FIM "
            "AND COALESCE(TRIM(NFENTRC.SERIE), '') <> 'A' AND COALESCE(CDOPERC.GERALIVROS, '') <> '2'"),
        sessao, o);
    if (n == 0) {
        semMovimento(dm.Tipo88SME, dm, QStringLiteral("Sem Movimentos de Entradas"));
    }
}

void PGeraSemMovimentoSaidas(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                             TDMSintegra &dm)
{
    const qint64 n = contagem(
        conexao,
        QStringLiteral(
            "SELECT COUNT(*) AS N FROM NFSAIDC INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER "
            "WHERE NFSAIDC.CODEMPRESA = :EMPRESA AND NFSAIDC.DT_EMISSAO BETWEEN :INICIO AND :FIM "
            "AND COALESCE(TRIM(NFSAIDC.SERIE), '') <> 'A'"),
        sessao, o);
    if (n == 0) {
        semMovimento(dm.Tipo88SMS, dm, QStringLiteral("Sem Movimentos de Saídas"));
    }
}

void PGeraTipo88EAN(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o,
                    TDMSintegra &dm)
{
    const QString passo = QStringLiteral("Verificando Movimentação de Produtos");
    dm.PMostraPasso(passo);
    const std::vector<std::pair<QString, db::Valor>> parametros = {
        {QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
        {QStringLiteral("INICIO"), shell::textoParaData(o.DataInicial)},
        {QStringLiteral("FIM"), shell::textoParaData(o.DataFinal)}};
    const db::Resultado movidos = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT P.CODPROD, P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA FROM MVGERAL M INNER JOIN "
            "PRODUTO P ON P.CODPROD = M.CODPROD WHERE M.CODEMPRESA = :EMPRESA AND M.DT_MOVIMENTO "
            "BETWEEN :INICIO AND :FIM GROUP BY P.CODPROD, P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA"),
        parametros);
    // Stock today of any grade, moved up to the first day of the period.
    const db::Resultado emEstoque = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT P.CODPROD, P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA FROM MVGERAL M INNER JOIN "
            "PRODUTO P ON P.CODPROD = M.CODPROD INNER JOIN COMPPROD C ON C.CODEMPRESA = M.CODEMPRESA "
            "AND C.CODPROD = M.CODPROD WHERE M.CODEMPRESA = :EMPRESA AND M.DT_MOVIMENTO <= :INICIO "
            "AND C.ESTOQUE > 0 GROUP BY P.CODPROD, P.REFERENCIA, P.DESCRICAO, P.UNIDADESAIDA"),
        parametros);
    const int total = movidos.quantidade() + emEstoque.quantidade();
    int feito = 0;
    QSet<QString> listados;
    for (const db::Resultado *lista : {&movidos, &emEstoque}) {
        for (const db::Linha &l : *lista) {
            dm.PMostraPasso(passo + QLatin1Char(' '), ++feito, total);
            const QString cod = l.texto(u"CODPROD").trimmed();
            if (listados.contains(cod)) {
                continue;
            }
            listados.insert(cod);
            if (cod.isEmpty() || !shell::FSoDigitos(cod)) {
                dm.PAdicionaErro(QStringLiteral("Produto ") + cod +
                                 QStringLiteral(": código com letras não cabe no registro 88EAN; produto não "
                                                "listado"));
                continue;
            }
            const QString barras = l.texto(u"REFERENCIA").trimmed();
            Registro88EAN r;
            r.Versao = shell::FNumeroZerosEsquerda(2, 0, Decimal(static_cast<int>(barras.size())));
            r.CodigoProd = cod;
            r.Descricao = l.texto(u"DESCRICAO");
            r.Unidade = l.texto(u"UNIDADESAIDA");
            r.CodigoBarras = barras;
            r.Brancos = shell::FEspacos(32);
            dm.Tipo88EAN.acrescenta(std::move(r));
        }
    }
}

bool FCupomDevolvido(const QString &codPedidoDevolucao, QString &pdv, QString &cupom)
{
    const QString cod = codPedidoDevolucao.trimmed();
    if (cod.size() <= 6) {
        return false;
    }
    const QString numeroPdv = cod.left(cod.size() - 6);
    cupom = cod.right(6);
    if (!shell::FSoDigitos(numeroPdv) || !shell::FSoDigitos(cupom)) {
        return false;
    }
    pdv = shell::FNumeroZerosEsquerda(4, 0, Decimal(numeroPdv.toLongLong()));
    return true;
}

void PGeraTipo88DV(db::Conexao &conexao, const shell::Sessao &sessao, const OpcoesGeracao &o, TDMSintegra &dm)
{
    dm.PMostraPasso(QStringLiteral("Verificando Movimentação de Produtos"));
    const bool porEmpresa =
        shell::FExisteCampo(conexao, QStringLiteral("PDVFISC"), QStringLiteral("CODEMPRESA"));
    const db::Resultado notas = conexao.consultar(
        QStringLiteral(
            "SELECT N.NUMNF, N.SERIE, N.DT_EMISSAO, P.CODPEDIDO, P.CODPEDIDODEVOLUCAO, C.CGCCPF FROM "
            "PEDIDOC P INNER JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.CODPEDIDO = "
            "P.CODPEDIDO AND N.TIPOPEDIDO = P.TIPOPEDIDO AND N.CODCLIENTE = P.CODCLIENTE INNER JOIN "
            "CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :EMPRESA AND P.FATURADO = "
            "'S' AND P.TIPOPEDIDODEVOLUCAO = '56' AND P.TIPOPEDIDO = '51' AND P.DATAPEDIDO BETWEEN "
            ":INICIO AND :FIM ORDER BY N.NUMNF, N.SERIE"),
        {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
         {QStringLiteral("INICIO"), shell::textoParaData(o.DataInicial)},
         {QStringLiteral("FIM"), shell::textoParaData(o.DataFinal)}});
    for (const db::Linha &n : notas) {
        QString pdv, cupom;
        if (!FCupomDevolvido(n.texto(u"CODPEDIDODEVOLUCAO"), pdv, cupom)) {
            dm.PAdicionaErro(QStringLiteral("Pedido de devolução ") + n.texto(u"CODPEDIDO").trimmed() +
                             QStringLiteral(": o cupom devolvido \"") +
                             n.texto(u"CODPEDIDODEVOLUCAO").trimmed() +
                             QStringLiteral("\" não tem o PDV e os seis dígitos do cupom; devolução fora do "
                                            "registro 88DV"));
            continue;
        }
        // The sold coupon's items of each returned product, with the coupon's day and printer.
        const db::Resultado itens = conexao.consultar(
            QStringLiteral(
                "SELECT I.CODPROD, I.QUANTIDADE, I.PRECOUNIT, I.VLRBASEICMS, I.VLRICMS, V.ITEM, V.CUPOM, "
                "E.DT_MOVIMENTO, (SELECT FIRST 1 F.NUMSERIE FROM PDVFISC F WHERE F.NUMEROMAQUINA = "
                "E.MAQUINA") +
                (porEmpresa ? QStringLiteral(" AND F.CODEMPRESA = :EMPRESA") : QString()) +
                QStringLiteral(
                    ") AS NUMSERIE FROM NFSAIDI I INNER JOIN VENDPDV V ON V.CODEMPRESA = I.CODEMPRESA "
                    "AND V.PDV = :PDV AND V.CUPOM = :CUPOM AND V.CODPROD = I.CODPROD LEFT JOIN ENCERRA E "
                    "ON E.CODEMPRESA = V.CODEMPRESA AND E.PDV = V.PDV AND E.CUPOM = V.CUPOM WHERE "
                    "I.CODEMPRESA = :EMPRESA AND I.NUMNF = :NUMNF AND I.SERIE = :SERIE ORDER BY "
                    "I.CODPROD, V.ITEM"),
            {{QStringLiteral("EMPRESA"), sessao.CodEmpresaAtual},
             {QStringLiteral("PDV"), pdv},
             {QStringLiteral("CUPOM"), cupom},
             {QStringLiteral("NUMNF"), n.texto(u"NUMNF")},
             {QStringLiteral("SERIE"), n.texto(u"SERIE")}});
        for (const db::Linha &i : itens) {
            const QString serieCodificada = i.texto(u"NUMSERIE").trimmed();
            Registro88DV r;
            r.Dt_Emissao = n.data(u"DT_EMISSAO").toString(QStringLiteral("dd/MM/yyyy"));
            r.Serie = n.texto(u"SERIE");
            r.NumNf = n.texto(u"NUMNF");
            r.Cupom = i.texto(u"CUPOM");
            r.Item = i.texto(u"ITEM");
            r.Dt_Movimento = i.nulo(u"DT_MOVIMENTO")
                                 ? QString()
                                 : i.data(u"DT_MOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
            r.CodProd = i.texto(u"CODPROD");
            r.Quantidade = numeroComoTexto(i, u"QUANTIDADE");
            r.PrecoUnit = numeroComoTexto(i, u"PRECOUNIT");
            r.VlrBaseICMS = numeroComoTexto(i, u"VLRBASEICMS");
            r.VlrICMS = numeroComoTexto(i, u"VLRICMS");
            r.COO = QStringLiteral("000000");
            r.Dt_GerencialDV = QStringLiteral("00000000");
            r.NumSerie =
                serieCodificada.isEmpty()
                    ? QString()
                    : shell::FDecodificaSenha(serieCodificada, static_cast<int>(serieCodificada.size() / 3));
            // The layout's field holds digits only: the register keeps the CPF/CNPJ with its marks.
            r.CGCCPF = shell::FSomenteNumeros(n.texto(u"CGCCPF"));
            dm.Tipo88DV.acrescenta(std::move(r));
        }
    }
}

} // namespace sintegra
