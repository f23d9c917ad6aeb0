#include "ConfProd.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace produtos {

namespace {

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

bool ehS(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed() == u"S";
}

int inteiro(const db::Linha &l, QStringView coluna)
{
    bool ok = false;
    const int v = l.texto(coluna).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

AceitePrecoZero FRegraPreco(const QString &armazenado)
{
    bool ok = false;
    const int v = armazenado.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 2)
        return AceitePrecoZero::AceitaSemAviso;
    return AceitePrecoZero(v);
}

QString FBaseCalculoPreco(const QString &armazenado)
{
    const QString v = armazenado.trimmed();
    if (v == u"N" || v == u"S")
        return v;
    return QStringLiteral("U");
}

ConfiguracaoProduto FCarregaConfProd(db::Conexao &conexao)
{
    ConfiguracaoProduto c;
    const db::Resultado fat = conexao.consultar(QStringLiteral(
        "SELECT FIRST 1 REPETIRREF, REPETIRREFFABRIC, CALCTXLUCRO, CALCPRECOVENDA, USARICMLUCROPRODUTO, "
        "MENSPROD, ACEITACUSTOZERO, DECIMAISPRECOSPRODUTO, PRECOPORFILIAL, NOMESEGUNDAMOEDA, "
        "PRECOPRODUTO1, PRECOPRODUTO2, PRECOPRODUTO3, PRECOPRODUTO4, CUSTOACUMULATIVO FROM PARAFAT"));
    if (!fat.vazio()) {
        const db::Linha &l = fat.primeira();
        c.RepetirRef = ehS(l, u"REPETIRREF");
        c.RepetirRefFabric = ehS(l, u"REPETIRREFFABRIC");
        c.CalcTxLucro = ehS(l, u"CALCTXLUCRO");
        c.CalcPrecoVenda = ehS(l, u"CALCPRECOVENDA");
        c.UsarIcmLucroProduto = ehS(l, u"USARICMLUCROPRODUTO");
        c.NaoMostraProdMens = l.texto(u"MENSPROD").trimmed() == u"N";
        c.AceitaCustoZero = ehS(l, u"ACEITACUSTOZERO");
        c.CustoAcumulado = ehS(l, u"CUSTOACUMULATIVO");
        c.DecimaisPrecosProduto = inteiro(l, u"DECIMAISPRECOSPRODUTO");
        c.NomeSegundaMoeda = l.texto(u"NOMESEGUNDAMOEDA").trimmed();
        c.PrecoPorFilial = ehS(l, u"PRECOPORFILIAL");
        const QStringView precos[] = {u"PRECOPRODUTO1", u"PRECOPRODUTO2", u"PRECOPRODUTO3", u"PRECOPRODUTO4"};
        for (int i = 0; i < 4; ++i)
            c.PrecoProduto[std::size_t(i)] = FRegraPreco(l.nulo(precos[i]) ? QString() : l.texto(precos[i]));
    }
    const db::Resultado cad = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODMOEDADOLAR, DECIMAISPRECOCUSTO, TRIBUTACAOICMSEMPRESA, "
                       "CALCPVMEDIOCUSTO, DADOSESTATISTICOSIPINFENT FROM PARACAD"));
    if (!cad.vazio()) {
        const db::Linha &l = cad.primeira();
        c.UsaDolar = l.texto(u"CODMOEDADOLAR").trimmed() == u"02";
        c.DecimaisPrecoCusto = inteiro(l, u"DECIMAISPRECOCUSTO");
        c.CalcPVMedioCusto = FBaseCalculoPreco(l.texto(u"CALCPVMEDIOCUSTO"));
        c.TributacaoIcmsEmpresa = ehS(l, u"TRIBUTACAOICMSEMPRESA");
        c.AcrescentaIpi = ehS(l, u"DADOSESTATISTICOSIPINFENT");
    }
    return c;
}

void PGravaConfProd(db::Conexao &conexao, const ConfiguracaoProduto &c)
{
    db::Transacao t(conexao);
    try {
        conexao.executar(
            QStringLiteral(
                "UPDATE PARAFAT SET REPETIRREF = :PREPETIRREF, REPETIRREFFABRIC = :PREPETIRREFFABRIC, "
                "CALCTXLUCRO = :PCALCTXLUCRO, CALCPRECOVENDA = :PCALCPRECOVENDA, "
                "USARICMLUCROPRODUTO = :PUSARICMLUCROPRODUTO, MENSPROD = :PMENSPROD, "
                "ACEITACUSTOZERO = :PACEITACUSTOZERO, DECIMAISPRECOSPRODUTO = :PDECIMAISPRECOSPRODUTO, "
                "PRECOPORFILIAL = :PPRECOPORFILIAL, NOMESEGUNDAMOEDA = :PNOMESEGUNDAMOEDA, "
                "PRECOPRODUTO1 = :PPRECOPRODUTO1, PRECOPRODUTO2 = :PPRECOPRODUTO2, "
                "PRECOPRODUTO3 = :PPRECOPRODUTO3, PRECOPRODUTO4 = :PPRECOPRODUTO4, "
                "CUSTOACUMULATIVO = :PCUSTOACUMULATIVO"),
            {{QStringLiteral("PREPETIRREF"), sn(c.RepetirRef)},
             {QStringLiteral("PREPETIRREFFABRIC"), sn(c.RepetirRefFabric)},
             {QStringLiteral("PCALCTXLUCRO"), sn(c.CalcTxLucro)},
             {QStringLiteral("PCALCPRECOVENDA"), sn(c.CalcPrecoVenda)},
             {QStringLiteral("PUSARICMLUCROPRODUTO"), sn(c.UsarIcmLucroProduto)},
             {QStringLiteral("PMENSPROD"), sn(!c.NaoMostraProdMens)},
             {QStringLiteral("PACEITACUSTOZERO"), sn(c.AceitaCustoZero)},
             {QStringLiteral("PDECIMAISPRECOSPRODUTO"), std::int64_t(c.DecimaisPrecosProduto)},
             {QStringLiteral("PPRECOPORFILIAL"), sn(c.PrecoPorFilial)},
             {QStringLiteral("PNOMESEGUNDAMOEDA"), c.NomeSegundaMoeda.left(10)},
             {QStringLiteral("PPRECOPRODUTO1"), std::int64_t(c.PrecoProduto[0])},
             {QStringLiteral("PPRECOPRODUTO2"), std::int64_t(c.PrecoProduto[1])},
             {QStringLiteral("PPRECOPRODUTO3"), std::int64_t(c.PrecoProduto[2])},
             {QStringLiteral("PPRECOPRODUTO4"), std::int64_t(c.PrecoProduto[3])},
             {QStringLiteral("PCUSTOACUMULATIVO"), sn(c.CustoAcumulado)}});
        conexao.executar(
            QStringLiteral("UPDATE PARACAD SET CODMOEDADOLAR = :PCODMOEDADOLAR, "
                           "DECIMAISPRECOCUSTO = :PDECIMAISPRECOCUSTO, "
                           "TRIBUTACAOICMSEMPRESA = :PTRIBUTACAOICMSEMPRESA, "
                           "DADOSESTATISTICOSIPINFENT = :PDADOSESTATISTICOSIPINFENT, "
                           "CALCPVMEDIOCUSTO = :PCALCPVMEDIOCUSTO"),
            {{QStringLiteral("PCODMOEDADOLAR"), c.UsaDolar ? QStringLiteral("02") : QStringLiteral("01")},
             {QStringLiteral("PDECIMAISPRECOCUSTO"), std::int64_t(c.DecimaisPrecoCusto)},
             {QStringLiteral("PTRIBUTACAOICMSEMPRESA"), sn(c.TributacaoIcmsEmpresa)},
             {QStringLiteral("PDADOSESTATISTICOSIPINFENT"), sn(c.AcrescentaIpi)},
             {QStringLiteral("PCALCPVMEDIOCUSTO"), FBaseCalculoPreco(c.CalcPVMedioCusto)}});
        t.confirmar();
    } catch (const shell::ErroNegocio &) {
        throw;
    } catch (const std::exception &e) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar as configurações de produto:\rMotivo: ") +
                                 QString::fromUtf8(e.what()));
    }
}

int PAlteraAliquotaIss(db::Conexao &conexao, const Decimal &aliquota, const QString &codGrupo,
                       const QString &codSubGrupo)
{
    const QString grupo = codGrupo.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codGrupo, 3);
    const QString subgrupo =
        grupo.isEmpty() || codSubGrupo.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(codSubGrupo, 3);
    QString sql = QStringLiteral("UPDATE PRODUTO SET ALIQISS = :PALIQUOTA WHERE TIPOPROD = 'S'");
    if (!grupo.isEmpty())
        sql += QStringLiteral(" AND CODGRUPO = :PCODGRUPO");
    if (!subgrupo.isEmpty())
        sql += QStringLiteral(" AND CODSUBGRUPO = :PCODSUBGRUPO");
    db::Transacao t(conexao);
    db::Comando comando = conexao.preparar(sql);
    comando.bind(u"PALIQUOTA", aliquota);
    if (!grupo.isEmpty())
        comando.bind(u"PCODGRUPO", grupo);
    if (!subgrupo.isEmpty())
        comando.bind(u"PCODSUBGRUPO", subgrupo);
    comando.executar();
    const int alterados = comando.linhasAfetadas();
    t.confirmar();
    return alterados;
}

bool FPodeConfigurarProduto(const QString &nivelCadastroProdutos)
{
    return nivelCadastroProdutos.trimmed() == u"3";
}

} // namespace produtos
