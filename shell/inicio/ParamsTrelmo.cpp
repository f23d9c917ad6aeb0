#include "shell/inicio/ParamsTrelmo.h"

namespace shell {

namespace {

using platform::ConfigTrelmo;

class Leitor
{
public:
    Leitor(const ConfigTrelmo &c, const char *subchave) : c(c), sub(QLatin1String(subchave)) {}
    bool aberta() const { return c.existeSubchave(sub); }
    void texto(const char *nome, QString &m) const
    {
        if (tem(nome))
            m = c.texto(sub, QLatin1String(nome));
    }
    void numero(const char *nome, qint32 &m) const
    {
        if (tem(nome))
            m = c.numero(sub, QLatin1String(nome));
    }
    // 8-bit members keep the low 8 bits of the number.
    void byte(const char *nome, std::uint8_t &m) const
    {
        if (tem(nome))
            m = std::uint8_t(c.numero(sub, QLatin1String(nome)) & 0xFF);
    }
    void flag(const char *nome, bool &m) const
    {
        if (tem(nome))
            m = c.flag(sub, QLatin1String(nome));
    }
    bool tem(const char *nome) const { return c.existeValor(sub, QLatin1String(nome)); }

    const ConfigTrelmo &c;
    const QString sub;
};

void leAliquotas(const ConfigTrelmo &c, TParamsTrelmo &p, TColAliquota &lista)
{
    const Leitor l(c, "ALIQUOTAS");
    if (!l.aberta())
        return;
    l.texto("AliqSubs", p.AliqSubs);
    l.texto("AliqIsento", p.AliqIsento);
    l.texto("AliqNaoIsento", p.AliqNaoIsento);
    for (int n = 0; n <= 255 && c.existeValor(l.sub, QStringLiteral("Aliquota%1").arg(n)); ++n) {
        TAliquota a;
        a.Aliquota = c.texto(l.sub, QStringLiteral("Aliquota%1").arg(n)).left(255);
        a.PercAliquota = float(c.real(l.sub, QStringLiteral("PercAliquota%1").arg(n)));
        a.Servico = c.texto(l.sub, QStringLiteral("Servico%1").arg(n)) == QLatin1String("S");
        if (a.PercAliquota > 0)
            lista.push_back(a);
    }
}

void leDiversos(const ConfigTrelmo &c, TParamsTrelmo &p)
{
    const Leitor l(c, "DIVERSOS");
    if (!l.aberta())
        return;
    l.texto("MascPreco", p.MascPreco);
    l.texto("MascQuant", p.MascQuant);
    l.byte("LogoKVZ", p.LogoKVZ);
    l.numero("NumCupom", p.NumCupom);
    l.byte("ModoVendaECF", p.ModoVendaECF);
}

void leEquipamento(const ConfigTrelmo &c, TParamsTrelmo &p)
{
    const Leitor l(c, "EQUIPAMENTO");
    if (!l.aberta())
        return;
    l.byte("Impressora", p.Impressora);
    l.byte("TipoImpressora", p.TipoImpressora);
    l.byte("SerialImpressora", p.SerialImpressora);
    l.flag("AbrirGaveta", p.AbrirGaveta);
    l.flag("AtualizaCombust", p.AtualizaCombust);
    l.flag("GavetaAcoplada", p.GavetaAcoplada);
    l.flag("GravarEst", p.AtualizaEst);
    l.flag("TEF", p.TEF);
    l.texto("NumMaquina", p.NumMaquina);
    l.texto("NumeroSerie", p.NumeroSerie);
    l.numero("NumPDV", p.NumPDV);
}

void leFormasPg(const ConfigTrelmo &c, TParamsTrelmo &p)
{
    const Leitor l(c, "FORMASPG");
    if (!l.aberta())
        return;
    const std::pair<const char *, QString *> valores[] = {
        {"CartaFrete", &p.CartaFrete},
        {"Cartao", &p.Cartao},
        {"Cheque", &p.Cheque},
        {"ChequePre", &p.ChequePre},
        {"CodSangria", &p.CodSangria},
        {"CodSuprimento", &p.CodSuprimento},
        {"Convenio", &p.Convenio},
        {"CTF", &p.CTF},
        {"DescCartaFrete", &p.DescCartaFrete},
        {"DescCartao", &p.DescCartao},
        {"DescCheque", &p.DescCheque},
        {"DescChequePre", &p.DescChequePre},
        {"DescConvenio", &p.DescConvenio},
        {"DescCTF", &p.DescCTF},
        {"DescDespesa", &p.DescDespesa},
        {"DescDinheiro", &p.DescDinheiro},
        {"DescLiquidacao", &p.DescLiquidacao},
        {"DescReceber", &p.DescReceber},
        {"DescTicket", &p.DescTicket},
        {"DescVale", &p.DescVale},
        {"Despesa", &p.Despesa},
        {"Dinheiro", &p.Dinheiro},
        {"Receber", &p.Receber},
        {"Liquidacao", &p.Liquidacao},
        {"Ticket", &p.Ticket},
        {"Vale", &p.Vale},
    };
    for (const auto &[nome, membro] : valores)
        l.texto(nome, *membro);
}

} // namespace

void PLeParamEcf(db::Conexao &conexao, const QString &codEmpresa, TParamsTrelmo &p)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT GRUPOCOMBUSTIVEL, VALIDAREST, IMPDADOSCLIENTE, ATUALIZAEST,\n"
                       "TPDOCRECPAD, CONTACXSAN, CONTACXSUP, QUANTMAXIMP, TPDOCDINHEIRO, TPDOCCARTAO,\n"
                       "TPDOCCONVENIO, TPDOCRECEBER, TPDOCCHEQUE, TPDOCPREDATADO, TPDOCTICKET,\n"
                       "NUMITENSSALAESPERA, TPDOCCARTAFRETE, TPDOCCTF, CDOPERECF, CDOPERIMP\n"
                       "FROM PARAMECF\n"
                       "WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    p.CodEmpresa = codEmpresa;
    if (r.vazio()) {
        p.ValidaRest = p.ImpDadosCliente = p.AtualizaEst = false;
        for (QString *t :
             {&p.TpDocRecPad, &p.ContaCxSan, &p.ContaCxSup, &p.TpDocDinheiro, &p.TpDocCartao,
              &p.TpDocConvenio, &p.TpDocReceber, &p.TpDocCheque, &p.TpDocPredatado, &p.TpDocTicket,
              &p.TpDocCartaFrete, &p.TpDocCTF, &p.CdOperEcf, &p.CdOperImp, &p.GrupoCombustivel})
            t->clear();
        p.QuantMaxImp = p.NumItensSalaEspera = 0;
        return;
    }
    const db::Linha &l = r.primeira();
    p.GrupoCombustivel = l.texto(u"GRUPOCOMBUSTIVEL");
    p.ValidaRest = l.texto(u"VALIDAREST") == QLatin1String("S");
    p.ImpDadosCliente = l.texto(u"IMPDADOSCLIENTE") == QLatin1String("S");
    p.AtualizaEst = l.texto(u"ATUALIZAEST") == QLatin1String("S");
    p.TpDocRecPad = l.texto(u"TPDOCRECPAD");
    p.ContaCxSan = l.texto(u"CONTACXSAN");
    p.ContaCxSup = l.texto(u"CONTACXSUP");
    p.QuantMaxImp = float(l.real(u"QUANTMAXIMP"));
    p.TpDocDinheiro = l.texto(u"TPDOCDINHEIRO");
    p.TpDocCartao = l.texto(u"TPDOCCARTAO");
    p.TpDocConvenio = l.texto(u"TPDOCCONVENIO");
    p.TpDocReceber = l.texto(u"TPDOCRECEBER");
    p.TpDocCheque = l.texto(u"TPDOCCHEQUE");
    p.TpDocPredatado = l.texto(u"TPDOCPREDATADO");
    p.TpDocTicket = l.texto(u"TPDOCTICKET");
    p.NumItensSalaEspera = float(l.real(u"NUMITENSSALAESPERA"));
    p.TpDocCartaFrete = l.texto(u"TPDOCCARTAFRETE");
    p.TpDocCTF = l.texto(u"TPDOCCTF");
    p.CdOperEcf = l.texto(u"CDOPERECF");
    p.CdOperImp = l.texto(u"CDOPERIMP");
}

void PLeConfigTrelmo(const platform::ConfigTrelmo &config, TParamsTrelmo &p, TColAliquota &aliquotas)
{
    if (!config.existe())
        return;
    leAliquotas(config, p, aliquotas);
    leDiversos(config, p);
    leEquipamento(config, p);
    leFormasPg(config, p);
}

} // namespace shell
