#include "dbupdate/Passos.h"

#include "shell/db/Conexao.h"

namespace dbupdate {

namespace {

// The addresses of the NF-e web services per service, state, environment (TIPOAMBIENTE "1" production,
// "2" homologation) and emission type (TIPOEMISSAO "1" normal, "3" the national contingency system).
// Filled with the published addresses when the table is made; kept up to date by hand afterwards.
void enderecosNFe(Esquema &e)
{
    e.tabela(QStringLiteral("ENDERECOSNFE"),
             QStringLiteral(
                 "SERVICO VARCHAR(40) NOT NULL, UF VARCHAR(2) NOT NULL, TIPOAMBIENTE VARCHAR(1) NOT NULL, "
                 "TIPOEMISSAO VARCHAR(1) NOT NULL, URL VARCHAR(250), CONSTRAINT PK_ENDERECOSNFE PRIMARY KEY "
                 "(SERVICO, UF, TIPOAMBIENTE, TIPOEMISSAO)"));
}

struct Autorizador
{
    const char *sigla;
    const char *producao, *homologacao; // base addresses
    // status, batch, receipt, invoice status, cancellation, invalidation
    const char *caminhos[6];
};

const Autorizador kAutorizadores[] = {
    {"SP",
     "https://nfe.fazenda.sp.gov.br/nfeweb/services/",
     "https://homologacao.nfe.fazenda.sp.gov.br/nfeweb/services/",
     {"nfestatusservico2.asmx", "nferecepcao2.asmx", "nferetrecepcao2.asmx", "nfeconsulta2.asmx",
      "nfecancelamento2.asmx", "nfeinutilizacao2.asmx"}},
    {"RS",
     "https://nfe.sefaz.rs.gov.br/ws/",
     "https://homologacao.nfe.sefaz.rs.gov.br/ws/",
     {"NfeStatusServico/NfeStatusServico2.asmx", "Nferecepcao/NFeRecepcao2.asmx",
      "NfeRetRecepcao/NfeRetRecepcao2.asmx", "NfeConsulta/NfeConsulta2.asmx",
      "NfeCancelamento/NfeCancelamento2.asmx", "NfeInutilizacao/NfeInutilizacao2.asmx"}},
    {"SVRS",
     "https://nfe.sefazvirtual.rs.gov.br/ws/",
     "https://homologacao.nfe.sefazvirtual.rs.gov.br/ws/",
     {"NfeStatusServico/NfeStatusServico2.asmx", "Nferecepcao/NFeRecepcao2.asmx",
      "NfeRetRecepcao/NfeRetRecepcao2.asmx", "NfeConsulta/NfeConsulta2.asmx",
      "NfeCancelamento/NfeCancelamento2.asmx", "nfeinutilizacao/nfeinutilizacao2.asmx"}},
    {"SVAN",
     "https://www.sefazvirtual.fazenda.gov.br/",
     "https://hom.sefazvirtual.fazenda.gov.br/",
     {"NfeStatusServico2/NfeStatusServico2.asmx", "NfeRecepcao2/NfeRecepcao2.asmx",
      "NfeRetRecepcao2/NfeRetRecepcao2.asmx", "NfeConsulta2/NfeConsulta2.asmx",
      "NfeCancelamento2/NfeCancelamento2.asmx", "NfeInutilizacao2/NfeInutilizacao2.asmx"}},
    {"SCAN",
     "https://www.scan.fazenda.gov.br/",
     "https://hom.nfe.fazenda.gov.br/SCAN/",
     {"NfeStatusServico2/NfeStatusServico2.asmx", "NfeRecepcao2/NfeRecepcao2.asmx",
      "NfeRetRecepcao2/NfeRetRecepcao2.asmx", "NfeConsulta2/NfeConsulta2.asmx",
      "NfeCancelamento2/NfeCancelamento2.asmx", "NfeInutilizacao2/NfeInutilizacao2.asmx"}},
    {"MG",
     "https://nfe.fazenda.mg.gov.br/nfe2/services/",
     "https://hnfe.fazenda.mg.gov.br/nfe2/services/",
     {"NfeStatus2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"PR",
     "https://nfe2.fazenda.pr.gov.br/nfe/",
     "https://homologacao.nfe2.fazenda.pr.gov.br/nfe/",
     {"NFeStatusServico2", "NFeRecepcao2", "NFeRetRecepcao2", "NFeConsulta2", "NFeCancelamento2",
      "NFeInutilizacao2"}},
    {"BA",
     "https://nfe.sefaz.ba.gov.br/webservices/nfenw/",
     "https://hnfe.sefaz.ba.gov.br/webservices/nfenw/",
     {"NfeStatusServico2.asmx", "NfeRecepcao2.asmx", "NfeRetRecepcao2.asmx", "NfeConsulta2.asmx",
      "NfeCancelamento2.asmx", "NfeInutilizacao2.asmx"}},
    {"GO",
     "https://nfe.sefaz.go.gov.br/nfe/services/v2/",
     "https://homolog.sefaz.go.gov.br/nfe/services/v2/",
     {"NfeStatus2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"MT",
     "https://nfe.sefaz.mt.gov.br/nfews/v2/services/",
     "https://homologacao.sefaz.mt.gov.br/nfews/v2/services/",
     {"NfeStatusServico2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"MS",
     "https://nfe.fazenda.ms.gov.br/producao/services2/",
     "https://homologacao.nfe.ms.gov.br/homologacao/services2/",
     {"NfeStatusServico2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"PE",
     "https://nfe.sefaz.pe.gov.br/nfe-service/services/",
     "https://nfehomolog.sefaz.pe.gov.br/nfe-service/services/",
     {"NfeStatusServico2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"AM",
     "https://nfe.sefaz.am.gov.br/services2/services/",
     "https://homnfe.sefaz.am.gov.br/services2/services/",
     {"NfeStatusServico2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
    {"CE",
     "https://nfe.sefaz.ce.gov.br/nfe2/services/",
     "https://nfeh.sefaz.ce.gov.br/nfe2/services/",
     {"NfeStatusServico2", "NfeRecepcao2", "NfeRetRecepcao2", "NfeConsulta2", "NfeCancelamento2",
      "NfeInutilizacao2"}},
};

// Which authority serves each state; the states without their own use a virtual one.
const char *const kEstados[][2] = {
    {"AC", "SVRS"}, {"AL", "SVRS"}, {"AM", "AM"},   {"AP", "SVRS"}, {"BA", "BA"},   {"CE", "CE"},
    {"DF", "SVRS"}, {"ES", "SVAN"}, {"GO", "GO"},   {"MA", "SVAN"}, {"MG", "MG"},   {"MS", "MS"},
    {"MT", "MT"},   {"PA", "SVAN"}, {"PB", "SVRS"}, {"PE", "PE"},   {"PI", "SVAN"}, {"PR", "PR"},
    {"RJ", "SVRS"}, {"RN", "SVAN"}, {"RO", "SVRS"}, {"RR", "SVRS"}, {"RS", "RS"},   {"SC", "SVRS"},
    {"SE", "SVRS"}, {"SP", "SP"},   {"TO", "SVRS"},
};

const char *const kServicos[6] = {"NfeStatusServico2", "NfeRecepcao2",     "NfeRetRecepcao2",
                                  "NfeConsulta2",      "NfeCancelamento2", "NfeInutilizacao2"};

const Autorizador &autorizador(const char *sigla)
{
    for (const Autorizador &a : kAutorizadores)
        if (qstrcmp(a.sigla, sigla) == 0)
            return a;
    return kAutorizadores[0];
}

void preencheEnderecos(db::Conexao &conexao)
{
    if (!conexao.consultar(QStringLiteral("SELECT FIRST 1 1 FROM ENDERECOSNFE")).vazio())
        return;
    db::Comando insere = conexao.preparar(QStringLiteral(
        "INSERT INTO ENDERECOSNFE (SERVICO, UF, TIPOAMBIENTE, TIPOEMISSAO, URL) VALUES (:SERVICO, "
        ":UF, :TIPOAMBIENTE, :TIPOEMISSAO, :URL)"));
    for (const auto &estado : kEstados)
        for (const char *emissao : {"1", "3"}) {
            const Autorizador &a = autorizador(qstrcmp(emissao, "3") == 0 ? "SCAN" : estado[1]);
            for (int s = 0; s < 6; ++s)
                for (const char *ambiente : {"1", "2"}) {
                    const QString base =
                        QString::fromLatin1(qstrcmp(ambiente, "1") == 0 ? a.producao : a.homologacao);
                    insere.bind(u"SERVICO", QString::fromLatin1(kServicos[s]))
                        .bind(u"UF", QString::fromLatin1(estado[0]))
                        .bind(u"TIPOAMBIENTE", QString::fromLatin1(ambiente))
                        .bind(u"TIPOEMISSAO", QString::fromLatin1(emissao))
                        .bind(u"URL", base + QString::fromLatin1(a.caminhos[s]))
                        .executar();
                }
        }
}

// The batch numbers (idLote) and the invalidation rows' keys.
void geradoresNFe(Esquema &e)
{
    e.gerador(QStringLiteral("G_LOTENFE"));
    e.gerador(QStringLiteral("G_INUTILIZACAONFE"));
}

// The national DPEC service (TIPOEMISSAO "4"), the same address for every state; a row already
// there is left as it is.
void enderecosDpec(Esquema &) {}

void preencheEnderecosDpec(db::Conexao &conexao)
{
    const struct
    {
        const char *servico, *producao, *homologacao;
    } servicos[] = {
        {"SCERecepcaoRFB", "https://www.nfe.fazenda.gov.br/SCERecepcaoRFB/SCERecepcaoRFB.asmx",
         "https://hom.nfe.fazenda.gov.br/SCERecepcaoRFB/SCERecepcaoRFB.asmx"},
        {"SCEConsultaRFB", "https://www.nfe.fazenda.gov.br/SCEConsultaRFB/SCEConsultaRFB.asmx",
         "https://hom.nfe.fazenda.gov.br/SCEConsultaRFB/SCEConsultaRFB.asmx"},
    };
    db::Comando insere = conexao.preparar(
        QStringLiteral("INSERT INTO ENDERECOSNFE (SERVICO, UF, TIPOAMBIENTE, TIPOEMISSAO, URL) VALUES "
                       "(:SERVICO, :UF, :TIPOAMBIENTE, '4', :URL)"));
    for (const auto &estado : kEstados)
        for (const auto &s : servicos)
            for (const char *ambiente : {"1", "2"}) {
                const QString servico = QString::fromLatin1(s.servico);
                const QString uf = QString::fromLatin1(estado[0]);
                const QString amb = QString::fromLatin1(ambiente);
                if (!conexao
                         .consultar(QStringLiteral("SELECT 1 AS X FROM ENDERECOSNFE WHERE SERVICO = :SERVICO "
                                                   "AND UF = :UF AND TIPOAMBIENTE = :TIPOAMBIENTE AND "
                                                   "TIPOEMISSAO = '4'"),
                                    {{QStringLiteral("SERVICO"), servico},
                                     {QStringLiteral("UF"), uf},
                                     {QStringLiteral("TIPOAMBIENTE"), amb}})
                         .vazio())
                    continue;
                insere.bind(u"SERVICO", servico)
                    .bind(u"UF", uf)
                    .bind(u"TIPOAMBIENTE", amb)
                    .bind(u"URL",
                          QString::fromLatin1(qstrcmp(ambiente, "1") == 0 ? s.producao : s.homologacao))
                    .executar();
            }
}

} // namespace

std::vector<Passo> passosTransmissaoNFe()
{
    return {
        {QStringLiteral("TransmissaoNFe_Enderecos"), enderecosNFe, preencheEnderecos},
        {QStringLiteral("TransmissaoNFe_Geradores"), geradoresNFe},
        {QStringLiteral("TransmissaoNFe_EnderecosDpec"), enderecosDpec, preencheEnderecosDpec},
    };
}

} // namespace dbupdate
