#include "GeraXMLNFSe.h"

#include "clients/AcessoCliente.h"
#include "nfe/comum/SenhaCertificado.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/servicos/FuncoesNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/IDLoteNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/ReservaEnvioNFSe.h"
#include "registers/AcessoCadastros.h"

#include "shell/nucleo/EsperaTransmissao.h"

#include <QDir>
#include <QFile>

namespace nfse {

namespace {

ConfiguraAssinadorNFSe &configuracaoInstalada()
{
    static ConfiguraAssinadorNFSe c;
    return c;
}

} // namespace

EsperaNFSe FEsperaPadraoNFSe()
{
    return [](int ms) {
        // The windows keep painting while the city is given time, and its Cancel ends the operation.
        shell::PAguardaInterrompivel(QStringLiteral("Aguardando para tentar novamente."), ms);
    };
}

void instalaConfiguracaoAssinadorNFSe(ConfiguraAssinadorNFSe configura)
{
    configuracaoInstalada() = std::move(configura);
}

ConfiguracaoAssinadorNFSe FConfiguracaoAssinadorNFSe(db::Conexao &conexao, const QString &codEmpresa)
{
    const bool temCertificado =
        !conexao
             .consultar(
                 QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'NFECERT' AND "
                                "RDB$FIELD_NAME = 'TEXTOCERTIFICADO'"))
             .vazio();
    const QString texto = temCertificado ? FRetornaValorCampo(conexao, QStringLiteral("NFECERT"),
                                                              QStringLiteral("TEXTOCERTIFICADO"), codEmpresa,
                                                              QStringLiteral("CODEMPRESA"))
                                         : QString();
    ConfiguracaoAssinadorNFSe c;
    c.ini.nomeCertificado =
        FExtraiValor(QStringLiteral("nomeCertificado="), QStringLiteral("nomeCSP"), texto);
    c.ini.proxyURL = FExtraiValor(QStringLiteral("proxyURL="), QStringLiteral("proxyUsuario"), texto);
    c.ini.proxyUsuario = FExtraiValor(QStringLiteral("proxyUsuario="), QStringLiteral("proxySenha"), texto);
    if (!c.ini.nomeCertificado.isEmpty())
        c.segredos.senhaCertificado = nfe::FSenhaCertificado(c.ini.nomeCertificado);
    // Asked for the run when a proxy user is named; a password left in the certificate's text is not read.
    c.segredos.senhaProxy = nfe::FSenhaProxy(c.ini.proxyURL, c.ini.proxyUsuario);
    c.ini.tipoNota = FCidadeNFSe(conexao, codEmpresa);
    c.ini.pastaNFE = FDiretorioExecutavel();
    c.ini.pastaXSD = FDiretorioXSDNFSe();
    c.ini.tipoAmb = FParametroNFSe(conexao, codEmpresa, "TIPOAMBIENTE") == u"1" ? QStringLiteral("PRD")
                                                                                : QStringLiteral("HOM");
    return c;
}

TClassGeraXMLNFSe::TClassGeraXMLNFSe(db::Conexao &conexao, const QString &codEmpresa)
    : Conexao(conexao), CodEmpresa(codEmpresa)
{
    PApagaArquivo(FDiretorioExecutavel() + QStringLiteral("soap_log.txt"));
    nfe::TAtualizarNFe(conexao, codEmpresa, FPastasNFSe()).PAtualizaArquivos();
    m_pastaTrabalho = nfe::FCriaPastaTrabalhoNFe(FDiretorioXSDNFSe());
}

TClassGeraXMLNFSe::~TClassGeraXMLNFSe()
{
    PApagaArquivo(FArquivoIniNFSe());
    if (!m_pastaTrabalho.isEmpty())
        QDir(m_pastaTrabalho).removeRecursively();
}

int TClassGeraXMLNFSe::FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps)
{
    return m_lotes.FAdicionaRPS(std::move(rps));
}

void TClassGeraXMLNFSe::PValidaRPS(faturamento::TObjRPS &) {}

bool TClassGeraXMLNFSe::FGeraXMLLoteRPS(bool)
{
    return false;
}

void TClassGeraXMLNFSe::PGeraNFSe() {}

void TClassGeraXMLNFSe::PConsultaSituacaoLoteRPS(int) {}

void TClassGeraXMLNFSe::PConsultaLoteRPS(int) {}

void TClassGeraXMLNFSe::PReenviaLote(int lote)
{
    throw shell::ErroNegocio(
        QStringLiteral("O lote %1 não pode ser enviado novamente para esta prefeitura.").arg(lote));
}

void TClassGeraXMLNFSe::PCancelaNFSe(const QString &, const QString &, const QString &) {}

void TClassGeraXMLNFSe::PConfereCancelavel(const QString &numeroNFSe, const QString &numNF,
                                           const QString &serieNF)
{
    // This branch's note only: another branch's NFS-e of the same number is not this one.
    const db::Resultado r = Conexao.consultar(
        QStringLiteral("SELECT FIRST 1 STATUS FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERONFSE = "
                       ":PNUMERONFSE AND NUMNF = :PNUMNF AND SERIENF = :PSERIENF ORDER BY LOTE DESC"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PNUMERONFSE"), numeroNFSe},
         {QStringLiteral("PNUMNF"), numNF},
         {QStringLiteral("PSERIENF"), serieNF}});
    if (r.vazio())
        throw shell::ErroNegocio(QStringLiteral("NFS-e %1 não encontrada nesta filial.").arg(numeroNFSe));
    const QString situacao = r.primeira().texto(u"STATUS").trimmed();
    if (situacao != u"4" && situacao != u"5")
        throw shell::ErroNegocio(
            QStringLiteral("A NFS-e %1 não pode ser cancelada: o lote dela está na situação %2.")
                .arg(numeroNFSe, situacao));
}

QString TClassGeraXMLNFSe::FParametroOuPadrao(const QString &atual, const char *coluna,
                                              const QString &seVazio)
{
    if (!atual.isEmpty())
        return atual;
    const QString v = FParametroNFSe(Conexao, CodEmpresa, coluna);
    return v.isEmpty() ? seVazio : v;
}

void TClassGeraXMLNFSe::PValidaRPSPadrao(faturamento::TObjRPS &rps, bool exigeItemListaServico)
{
    rps.PAtribuiNaturezaOperacao(
        FParametroOuPadrao(rps.NaturezaOperacao(), "NATUREZAOPERACAO", QStringLiteral("1")));
    rps.PAtribuiOptanteSimplesNacional(
        FParametroOuPadrao(rps.OptanteSimplesNacional(), "OPTANTESIMPLES", QStringLiteral("1")));
    if (rps.RegimeEspecialTributacao().isEmpty()) {
        rps.PAtribuiRegimeEspecialTributacao(FParametroNFSe(Conexao, CodEmpresa, "REGIMEESPECIALTRIBUTACAO"));
        if (rps.RegimeEspecialTributacao().isEmpty() && rps.OptanteSimplesNacional() == u"1")
            throw shell::ErroNegocio(
                QStringLiteral("Código de identificação do Regime Especial de Tributação não "
                               "informado para Optante Simples Nacional"));
    }

    const struct
    {
        const QString *valor;
        const char *mensagem;
        bool exigido;
    } obrigatorios[] = {
        {&rps.IssRetido(), "Retenção de ISS não informada!", true},
        {&rps.DataEmissao(), "Data de Emissão do RPS vazia!", true},
        {&rps.StatusRPS(), "Código de Status do RPS vazio!", true},
        {&rps.ValorServicos(), "Valor de Serviço Prestado vazio!", true},
        {&rps.BaseCalculo(), "Base de Cálculo do Serviço Prestado vazio!", true},
        {&rps.CodigoTributacaoMunicipio(), "Código de Tributação do Serviço para o Município vazio!", true},
        {&rps.ItemListaServico(), "Código do Serviço Prestado vazio!", exigeItemListaServico},
        {&rps.Discriminacao(), "Discriminação do Serviço Prestado vazia!", true},
        {&rps.CodigoMunicipioServico(), "Código do Município do Serviço vazio!", true},
    };
    for (const auto &o : obrigatorios)
        if (o.exigido && o.valor->isEmpty())
            throw shell::ErroNegocio(QString::fromUtf8(o.mensagem));

    QString falta;
    if (rps.CNPJTomador().isEmpty() && rps.CPFTomador().isEmpty())
        falta = QStringLiteral("CPF/CNPJ");
    else if (rps.EnderecoTomador().isEmpty())
        falta = QStringLiteral("Endereço");
    else if (rps.NumeroTomador().isEmpty())
        falta = QStringLiteral("Número");
    else if (rps.BairroTomador().isEmpty())
        falta = QStringLiteral("Bairro");
    else if (rps.CodigoMunicipioTomador().isEmpty())
        falta = QStringLiteral("Código do Município");
    else if (rps.UFTomador().isEmpty())
        falta = QStringLiteral("Estado");
    else if (rps.CEPTomador().isEmpty())
        falta = QStringLiteral("CEP");
    if (falta.isEmpty())
        return;
    const auto cliente = clientes::leCliente(Conexao, rps.CodCliente());
    throw shell::ErroNegocio(falta + QStringLiteral(" do Cliente [") + rps.CodCliente() +
                             QStringLiteral(" - ") + (cliente ? cliente->nome.trimmed() : QString()) +
                             QStringLiteral("] vazio!"));
}

void TClassGeraXMLNFSe::PCarregaDadosFilial()
{
    const db::Resultado r = Conexao.consultar(
        QStringLiteral(
            "SELECT CGC, INSCMUNICIPAL, RAZAOSOCIAL, CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}});
    if (r.vazio())
        return;
    const db::Linha &l = r.primeira();
    CNPJFilial = l.texto(u"CGC").trimmed();
    InscricaoMunicipalFilial = l.texto(u"INSCMUNICIPAL").trimmed();
    RazaoSocialFilial = l.texto(u"RAZAOSOCIAL").trimmed();
    const auto municipio = cadastros::FMunicipioDaCidade(Conexao, l.texto(u"CODCIDADE").trimmed());
    CodigoMunicipioFilial = municipio ? municipio->codMunicipio.trimmed() : QString();
    if (CNPJFilial.isEmpty())
        throw shell::ErroNegocio(QStringLiteral("CNPJ da FILIAL está em branco!"));
    if (InscricaoMunicipalFilial.isEmpty())
        throw shell::ErroNegocio(QStringLiteral("Inscrição Municipal da FILIAL está em branco!"));
    if (CodigoMunicipioFilial.isEmpty())
        throw shell::ErroNegocio(QStringLiteral("Código do Município da FILIAL está em branco!"));
}

void TClassGeraXMLNFSe::PValidaLote()
{
    try {
        if (m_lotes.FQuantidadeLotes() == 0)
            throw shell::ErroNegocio(QStringLiteral("Não existem RPS para enviar!"));
        for (int i = 0; i < m_lotes.FQuantidadeLotes(); ++i) {
            TObjLoteRPS &lote = m_lotes.FRetornaLote(i);
            if (lote.FQuantidadeRPS() == 0)
                throw shell::ErroNegocio(QStringLiteral("Lote sem RPS!"));
            if (lote.FQuantidadeRPS() > TObjLoteRPS::kLimiteRPS)
                throw shell::ErroNegocio(QStringLiteral("Limite de RPS por lote estourado!"));
            for (int j = 0; j < lote.FQuantidadeRPS(); ++j)
                PValidaRPS(lote.FRetornaRPS(j));
        }
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Erro ao validar Lote de RPS: ") + FTextoDoErro(e));
    }
}

void TClassGeraXMLNFSe::PNumeraLotes(bool opcao)
{
    TIDLoteNFSe id(Conexao, CodEmpresa);
    for (int i = 0; i < m_lotes.FQuantidadeLotes(); ++i) {
        TObjLoteRPS &lote = m_lotes.FRetornaLote(i);
        // A trial build shows the number the next batch would get without drawing it.
        lote.PAtribuiNumeroLote(opcao ? QString::number(id.FNumeroLote(QStringLiteral("0")).toLongLong() + 1)
                                      : id.FNumeroLote(QStringLiteral("1")));
        for (int j = 0; j < lote.FQuantidadeRPS(); ++j) {
            faturamento::TObjRPS &rps = lote.FRetornaRPS(j);
            if (rps.NumeroRPS().isEmpty())
                rps.PAtribuiNumeroRPS(id.FNumeroRPS());
            if (rps.SerieRPS().isEmpty())
                rps.PAtribuiSerieRPS(id.FSerieRPS());
            if (rps.TipoRPS().isEmpty())
                rps.PAtribuiTipoRPS(id.FTipoRPS());
        }
    }
}

void TClassGeraXMLNFSe::PGravaLoteNFSe(const TObjLoteRPS &lote)
{
    const QString ambiente = FParametroNFSe(Conexao, CodEmpresa, "TIPOAMBIENTE");
    for (int j = 0; j < lote.FQuantidadeRPS(); ++j) {
        const faturamento::TObjRPS &r = lote.FRetornaRPS(j);
        Conexao.executar(
            QStringLiteral(
                "INSERT INTO LOTENFSE (LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                "TIPOPEDIDO, CODPEDIDO, NUMNF, SERIENF, CODEMPRESA, STATUS, TIPOAMBIENTE) VALUES (:PLOTE, "
                ":PNUMERORPS, :PSERIERPS, :PTIPORPS, :PCODCLIENTE, :PTIPODOCTO, :PCODDOCTO, :PTIPOPEDIDO, "
                ":PCODPEDIDO, :PNUMNF, :PSERIENF, :PCODEMPRESA, '0', :PTIPOAMBIENTE)"),
            {{QStringLiteral("PLOTE"), std::int64_t(lote.FRetornaNumeroLote().toLongLong())},
             {QStringLiteral("PNUMERORPS"), r.NumeroRPS()},
             {QStringLiteral("PSERIERPS"), r.SerieRPS()},
             {QStringLiteral("PTIPORPS"), r.TipoRPS()},
             {QStringLiteral("PCODCLIENTE"), r.CodCliente()},
             {QStringLiteral("PTIPODOCTO"), r.TipoDocto()},
             {QStringLiteral("PCODDOCTO"), r.CodDocto()},
             {QStringLiteral("PTIPOPEDIDO"), r.TipoPedido()},
             {QStringLiteral("PCODPEDIDO"), r.CodPedido()},
             {QStringLiteral("PNUMNF"), r.NumNF()},
             {QStringLiteral("PSERIENF"), r.SerieNF()},
             {QStringLiteral("PCODEMPRESA"), CodEmpresa},
             {QStringLiteral("PTIPOAMBIENTE"), ambiente}});
    }
}

void TClassGeraXMLNFSe::PGravaComplNFSe(const TObjLoteRPS &lote, const QString &arquivo)
{
    // Recorded already claimed by this station, which sends it next: "Status NFS-e" of another one
    // finds it taken until this issue ends (LiberaReservasEnvio) or the claim lapses.
    Conexao.executar(
        QStringLiteral("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, LOTERPSASSINADO, QUANTIDADERPS, "
                       "DT_CRIACAO, ESTACAOENVIO, DT_INICIOENVIO) VALUES (:PCODEMPRESA, :PLOTE, "
                       ":PLOTERPSASSINADO, :PQUANTIDADERPS, :PDT_CRIACAO, :PESTACAO, CURRENT_TIMESTAMP)"),
        {{QStringLiteral("PESTACAO"), FEstacaoEnvioNFSe()},
         {QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PLOTE"), std::int64_t(lote.FRetornaNumeroLote().toLongLong())},
         {QStringLiteral("PLOTERPSASSINADO"), FCarregaArquivo(arquivo)},
         {QStringLiteral("PQUANTIDADERPS"), std::int64_t(lote.FQuantidadeRPS())},
         {QStringLiteral("PDT_CRIACAO"), m_dataMovimento}});
}

QString TClassGeraXMLNFSe::FAssinaXML(const QString &arquivo, const QString &tag)
{
    const ConfiguracaoAssinadorNFSe c = PGravaIniAssinador();
    nfe::ChamadaAssinador chamada;
    chamada.programa = FExecutavelAssinadorNFSe();
    // One argument each, never read by a shell: a file or certificate name cannot add a command.
    chamada.argumentos = nfe::FArgumentosAssinaNFSe(tag, arquivo, c.ini.nomeCertificado);
    chamada.segredos = c.segredos;
    chamada.janela = FParametroNFSe(Conexao, CodEmpresa, "EXIBIRJANELACERTIFICADO") == u"N"
                         ? QStringLiteral("N")
                         : QStringLiteral("S");
    chamada.foraDaTela = FParametroNFSe(Conexao, CodEmpresa, "CERTIFICADOA3") == u"S";
    nfe::FExecutaAssinador(chamada);
    return FCarregaArquivo(arquivo);
}

TClassGeraXMLNFSe::LiberaReservasEnvio::~LiberaReservasEnvio()
{
    for (int i = 0; i < m_gerador.Lotes().FQuantidadeLotes(); ++i) {
        bool numerado = false;
        const int lote = m_gerador.Lotes().FRetornaLote(i).FRetornaNumeroLote().toInt(&numerado);
        if (numerado)
            PLiberaReservaEnvioNFSe(m_gerador.Conexao, m_gerador.CodEmpresa, lote);
    }
}

void TClassGeraXMLNFSe::PDescartaLote(const TObjLoteRPS &lote)
{
    TClassProcessaNFSe p(Conexao, CodEmpresa);
    const int numero = lote.FRetornaNumeroLote().toInt();
    for (int j = 0; j < lote.FQuantidadeRPS(); ++j) {
        const faturamento::TObjRPS &r = lote.FRetornaRPS(j);
        if (r.TipoDocto().isEmpty() && r.CodDocto().isEmpty())
            p.PRemoveLoteRPS(numero, r.NumeroRPS().toLongLong(), r.SerieRPS(), r.TipoRPS());
    }
}

ConfiguracaoAssinadorNFSe TClassGeraXMLNFSe::PGravaIniAssinador()
{
    const ConfiguracaoAssinadorNFSe c = configuracaoInstalada()
                                            ? configuracaoInstalada()(Conexao, CodEmpresa)
                                            : FConfiguracaoAssinadorNFSe(Conexao, CodEmpresa);
    // Beside the work files, where the signer looks for it first; private to this run like them.
    nfe::PGravaIniAssinador(QDir(m_pastaTrabalho).filePath(QStringLiteral("KVZ_NFSe.ini")), c.ini);
    return c;
}

QString TClassGeraXMLNFSe::FArquivoTrabalho(const QString &prefixo, const QString &numero,
                                            const QString &sufixo) const
{
    return nfe::FArquivoDoNumeroNFe(m_pastaTrabalho, prefixo, numero, sufixo);
}

} // namespace nfse
