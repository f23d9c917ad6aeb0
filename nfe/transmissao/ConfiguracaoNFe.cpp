#include "nfe/transmissao/ConfiguracaoNFe.h"

#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Conexao.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "signer/transporte/ClienteSoap.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <array>

namespace nfe {

namespace {

// The keys of the text, in the order the readers look them up (each value ends at the next key).
const std::array<QString, 6> kChaves = {
    QStringLiteral("nomeCertificado"), QStringLiteral("nomeCSP"),    QStringLiteral("proxyURL"),
    QStringLiteral("proxyUsuario"),    QStringLiteral("proxySenha"), QStringLiteral("serieCertificado")};

// Where each key's "key=" begins (-1: absent); a key is one only at the start or after a blank.
std::array<qsizetype, 6> posicoes(const QString &texto)
{
    std::array<qsizetype, 6> p{};
    for (std::size_t i = 0; i < kChaves.size(); ++i) {
        const QString marca = kChaves[i] + QLatin1Char('=');
        p[i] = -1;
        for (qsizetype de = 0; (de = texto.indexOf(marca, de)) >= 0; ++de)
            if (de == 0 || texto.at(de - 1).isSpace()) {
                p[i] = de;
                break;
            }
    }
    return p;
}

QString valor(const QString &texto, const std::array<qsizetype, 6> &p, std::size_t i)
{
    if (p[i] < 0)
        return {};
    const qsizetype inicio = p[i] + kChaves[i].size() + 1;
    qsizetype fim = texto.size();
    for (qsizetype outra : p)
        if (outra >= inicio && outra < fim)
            fim = outra;
    return texto.mid(inicio, fim - inicio).trimmed();
}

struct ServicoConhecido
{
    const char *servico;
    const char *emissoes;
};

// What the NF-e calls, and in which emission types.
const ServicoConhecido kServicos[] = {
    {"NfeStatusServico2", "13"}, {"NfeRecepcao2", "13"},     {"NfeRetRecepcao2", "13"},
    {"NfeConsulta2", "13"},      {"NfeCancelamento2", "13"}, {"NfeInutilizacao2", "13"},
    {"SCERecepcaoRFB", "4"},     {"SCEConsultaRFB", "4"},
};

int ordemServico(const QString &servico)
{
    for (std::size_t i = 0; i < std::size(kServicos); ++i)
        if (servico == QLatin1String(kServicos[i].servico))
            return int(i);
    return int(std::size(kServicos));
}

// Blanks and line ends separate the keys: a value may hold neither a key's "=" nor a line end.
bool quebraTexto(const QString &v)
{
    return v.contains(QLatin1Char('=')) ||
           std::any_of(v.begin(), v.end(), [](QChar ch) { return ch.category() == QChar::Other_Control; });
}

RecusaConfiguracaoNFe recusa(const QString &texto, const QString &campo = {}, int endereco = -1)
{
    RecusaConfiguracaoNFe r;
    r.texto = texto;
    r.campo = campo;
    r.endereco = endereco;
    r.titulo = QStringLiteral("Configuração da NF-e");
    return r;
}

} // namespace

CertificadoNFe FLeTextoCertificadoNFe(const QString &texto)
{
    const auto p = posicoes(texto);
    CertificadoNFe c;
    c.nomeCertificado = valor(texto, p, 0);
    c.nomeCSP = valor(texto, p, 1);
    c.proxyUrl = valor(texto, p, 2);
    c.proxyUsuario = valor(texto, p, 3);
    c.senhaProxyGravada = !valor(texto, p, 4).isEmpty();
    c.serieCertificado = valor(texto, p, 5);
    return c;
}

QString FTextoCertificadoNFe(const CertificadoNFe &c)
{
    const QString valores[] = {
        c.nomeCertificado.trimmed(), c.nomeCSP.trimmed(), c.proxyUrl.trimmed(),
        c.proxyUsuario.trimmed(),    QString(),           c.serieCertificado.trimmed()};
    QStringList partes;
    for (std::size_t i = 0; i < kChaves.size(); ++i)
        partes << kChaves[i] + QLatin1Char('=') + valores[i];
    return partes.join(QLatin1Char(' '));
}

std::optional<CertificadoNFe> FCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("CODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return FLeTextoCertificadoNFe(r.primeira().texto(u"TEXTOCERTIFICADO"));
}

std::vector<std::pair<QString, CertificadoNFe>> FCertificadosNFe(db::Conexao &conexao)
{
    std::vector<std::pair<QString, CertificadoNFe>> lista;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODEMPRESA, TEXTOCERTIFICADO FROM NFECERT ORDER BY CODEMPRESA")))
        lista.emplace_back(l.texto(u"CODEMPRESA").trimmed(),
                           FLeTextoCertificadoNFe(l.texto(u"TEXTOCERTIFICADO")));
    return lista;
}

QStringList FCertificadosA1NFe(const QString &pastaCertificados)
{
    if (pastaCertificados.isEmpty())
        return {};
    QStringList nomes = QDir(pastaCertificados)
                            .entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")},
                                       QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    return nomes;
}

std::vector<EnderecoNFe> FEnderecosNFe(db::Conexao &conexao, const QString &uf)
{
    std::vector<EnderecoNFe> lista;
    for (const ServicoConhecido &s : kServicos)
        for (const char *ambiente : {"1", "2"})
            for (const char *e = s.emissoes; *e; ++e)
                lista.push_back({QString::fromLatin1(s.servico), uf, QString::fromLatin1(ambiente),
                                 QString(QLatin1Char(*e)), QString()});
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT SERVICO, TIPOAMBIENTE, TIPOEMISSAO, URL FROM ENDERECOSNFE WHERE UF = :UF"),
        {{QStringLiteral("UF"), uf}});
    for (const db::Linha &l : r) {
        const QString servico = l.texto(u"SERVICO").trimmed();
        const QString ambiente = l.texto(u"TIPOAMBIENTE").trimmed();
        const QString emissao = l.texto(u"TIPOEMISSAO").trimmed();
        auto it = std::find_if(lista.begin(), lista.end(), [&](const EnderecoNFe &e) {
            return e.servico == servico && e.tipoAmbiente == ambiente && e.tipoEmissao == emissao;
        });
        if (it == lista.end())
            it = lista.insert(lista.end(), {servico, uf, ambiente, emissao, QString()});
        it->url = l.texto(u"URL").trimmed();
    }
    std::stable_sort(lista.begin(), lista.end(), [](const EnderecoNFe &a, const EnderecoNFe &b) {
        if (a.tipoAmbiente != b.tipoAmbiente)
            return a.tipoAmbiente < b.tipoAmbiente;
        if (a.tipoEmissao != b.tipoEmissao)
            return a.tipoEmissao < b.tipoEmissao;
        return ordemServico(a.servico) < ordemServico(b.servico);
    });
    return lista;
}

QString FLegendaAmbienteNFe(const QString &tipoAmbiente)
{
    if (tipoAmbiente == QLatin1String("1"))
        return QStringLiteral("Produção");
    if (tipoAmbiente == QLatin1String("2"))
        return QStringLiteral("Homologação");
    return tipoAmbiente;
}

QString FLegendaEmissaoNFe(const QString &tipoEmissao)
{
    if (tipoEmissao == QLatin1String("1"))
        return QStringLiteral("Normal");
    if (tipoEmissao == QLatin1String("3"))
        return QStringLiteral("Contingência SCAN");
    if (tipoEmissao == QLatin1String("4"))
        return QStringLiteral("DPEC");
    return tipoEmissao;
}

QString FEstadoFilialNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODCIDADE FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"),
                          {{QStringLiteral("CODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return {};
    const QString codCidade = r.primeira().texto(u"CODCIDADE").trimmed();
    return codCidade.isEmpty() ? QString()
                               : cadastros::FEstadoDaCidade(conexao, codCidade).trimmed().toUpper();
}

RecusaConfiguracaoNFe FVerificaNomeCertificadoNFe(const QString &nome, const QString &pastaCertificados)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return recusa(
            QStringLiteral("Escolha o certificado digital (A1) da filial entre os arquivos da pasta "
                           "%1 (F9).")
                .arg(QDir::toNativeSeparators(pastaCertificados)),
            kCampoCertificadoNFe);
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")))
        return recusa(QStringLiteral("O certificado é escolhido pelo nome do arquivo na pasta %1, não por um "
                                     "caminho: \"%2\".")
                          .arg(QDir::toNativeSeparators(pastaCertificados), n),
                      kCampoCertificadoNFe);
    const QStringList arquivos = FCertificadosA1NFe(pastaCertificados);
    if (arquivos.isEmpty())
        return recusa(QStringLiteral("Não há certificado A1 (arquivo .pfx ou .p12) na pasta %1.\rCopie o "
                                     "arquivo do certificado da filial para essa pasta.")
                          .arg(QDir::toNativeSeparators(pastaCertificados)),
                      kCampoCertificadoNFe);
    if (!arquivos.contains(n))
        return recusa(QStringLiteral("O certificado \"%1\" não está na pasta %2.\rEscolha um dos arquivos "
                                     "dela (F9).")
                          .arg(n, QDir::toNativeSeparators(pastaCertificados)),
                      kCampoCertificadoNFe);
    if (quebraTexto(n))
        return recusa(QStringLiteral("O nome do arquivo do certificado não pode ter \"=\": renomeie o "
                                     "arquivo \"%1\".")
                          .arg(n),
                      kCampoCertificadoNFe);
    return {};
}

RecusaConfiguracaoNFe FVerificaConfiguracaoNFe(const CertificadoNFe &c,
                                               const std::vector<EnderecoNFe> &enderecos,
                                               const QString &pastaCertificados)
{
    if (RecusaConfiguracaoNFe r = FVerificaNomeCertificadoNFe(c.nomeCertificado, pastaCertificados); r)
        return r;
    const QString proxy = c.proxyUrl.trimmed();
    const QString usuario = c.proxyUsuario.trimmed();
    if (!proxy.isEmpty()) {
        const QUrl u = QUrl::fromUserInput(proxy);
        if (quebraTexto(proxy) || proxy.contains(QLatin1Char(' ')) || !u.isValid() || u.host().isEmpty())
            return recusa(QStringLiteral("Endereço do proxy inválido: \"%1\".\rInforme o servidor e a porta "
                                         "(\"10.0.0.1:3128\" ou \"http://proxy:8080\").")
                              .arg(proxy),
                          kCampoProxyNFe);
    }
    if (!usuario.isEmpty() && proxy.isEmpty())
        return recusa(
            QStringLiteral("Informe o endereço do proxy do usuário %1, ou deixe o usuário em branco.")
                .arg(usuario),
            kCampoProxyNFe);
    if (quebraTexto(usuario))
        return recusa(QStringLiteral("O usuário do proxy não pode ter \"=\" nem quebras de linha."),
                      kCampoUsuarioProxyNFe);
    for (std::size_t i = 0; i < enderecos.size(); ++i) {
        const EnderecoNFe &e = enderecos[i];
        const QString motivo = transporte::FVerificaEnderecoWebService(e.url);
        if (!motivo.isEmpty())
            return recusa(motivo + QStringLiteral("\rCorrija o endereço do WebService %1 de %2 (%3, %4).")
                                       .arg(e.servico, e.uf, FLegendaAmbienteNFe(e.tipoAmbiente),
                                            FLegendaEmissaoNFe(e.tipoEmissao)),
                          {}, int(i));
    }
    return {};
}

RecusaConfiguracaoNFe PGravaConfiguracaoNFe(db::Conexao &conexao, const QString &codEmpresa,
                                            const CertificadoNFe &c,
                                            const std::vector<EnderecoNFe> &enderecos,
                                            const QString &pastaCertificados)
{
    if (!shell::nomeCadastrado(conexao, shell::pesquisaFiliais(), codEmpresa))
        throw shell::ErroNegocio(QStringLiteral("Filial %1 não cadastrada.").arg(codEmpresa));
    if (RecusaConfiguracaoNFe r = FVerificaConfiguracaoNFe(c, enderecos, pastaCertificados); r)
        return r;
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(
            QStringLiteral("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO) VALUES "
                           "(:CODEMPRESA, :TEXTO) MATCHING (CODEMPRESA)"),
            {{QStringLiteral("CODEMPRESA"), codEmpresa}, {QStringLiteral("TEXTO"), FTextoCertificadoNFe(c)}});
        for (const EnderecoNFe &e : enderecos)
            conexao.executar(
                QStringLiteral(
                    "UPDATE OR INSERT INTO ENDERECOSNFE (SERVICO, UF, TIPOAMBIENTE, TIPOEMISSAO, URL) "
                    "VALUES (:SERVICO, :UF, :TIPOAMBIENTE, :TIPOEMISSAO, :URL) MATCHING (SERVICO, UF, "
                    "TIPOAMBIENTE, TIPOEMISSAO)"),
                {{QStringLiteral("SERVICO"), e.servico},
                 {QStringLiteral("UF"), e.uf},
                 {QStringLiteral("TIPOAMBIENTE"), e.tipoAmbiente},
                 {QStringLiteral("TIPOEMISSAO"), e.tipoEmissao},
                 {QStringLiteral("URL"), e.url.trimmed()}});
    });
    return {};
}

void PExcluiCertificadoNFe(db::Conexao &conexao, const QString &codEmpresa)
{
    shell::PExecutaUnidade(conexao, [&] {
        conexao.executar(QStringLiteral("DELETE FROM NFECERT WHERE CODEMPRESA = :CODEMPRESA"),
                         {{QStringLiteral("CODEMPRESA"), codEmpresa}});
    });
}

const shell::DescricaoCadastro &descricaoConfiguracaoNFe()
{
    using shell::Botao;
    using shell::TipoCampo;
    static const shell::DescricaoCadastro d{
        .nomeForm = QStringLiteral("FConfiguracaoNFe"),
        .titulo = QStringLiteral("Configuração da NF-e"),
        .tabela = QStringLiteral("NFECERT"),
        .entidade = QStringLiteral("Configuração da NF-e;a"),
        .chave = {.campo = QStringLiteral("CODEMPRESA"),
                  .tipo = TipoCampo::Pesquisa,
                  .largura = 2,
                  .rotulo = QStringLiteral("Filial"),
                  .pesquisa = &shell::pesquisaFiliais(),
                  .nome = QStringLiteral("CodEmpresa"),
                  .listaAoLado = true},
        // The branch's code as stored, whatever was typed ("1" is "01").
        .normalizaChave =
            [](const QString &c) { return c.trimmed().isEmpty() ? c : shell::FZeroEsquerda(c.trimmed(), 2); },
        .campos = {{.campo = QStringLiteral("NOMECERTIFICADO"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Certificado digital (A1)"),
                    .naTabela = false,
                    .nome = kCampoCertificadoNFe,
                    .nota = QStringLiteral("F9 - arquivos da pasta de certificados")},
                   {.campo = QStringLiteral("PROXYURL"),
                    .largura = 60,
                    .rotulo = QStringLiteral("Proxy (servidor:porta)"),
                    .naTabela = false,
                    .nome = kCampoProxyNFe,
                    .nota = QStringLiteral("em branco: sem proxy")},
                   {.campo = QStringLiteral("PROXYUSUARIO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Usuário do proxy"),
                    .naTabela = false,
                    .nome = kCampoUsuarioProxyNFe,
                    .nota = QStringLiteral("a senha não é gravada: é pedida quando a NF-e precisar")}},
        .mensagens = {.chaveEmBranco = QStringLiteral("A filial não pode ficar em branco!"),
                      .chaveJaCadastrada =
                          QStringLiteral("A NF-e desta filial já está configurada: use Alteração (F3)."),
                      .chaveNaoCadastrada =
                          QStringLiteral("A NF-e desta filial ainda não foi configurada: use Inclusão (F2)."),
                      .tabelaVazia =
                          QStringLiteral("Nenhuma filial tem a NF-e configurada: use Inclusão (F2)."),
                      .confirmaExclusao =
                          QStringLiteral("Confirma a exclusão do certificado digital desta filial?\rOs "
                                         "endereços dos WebServices do estado ficam como estão."),
                      .titulo = QStringLiteral("Configuração da NF-e")},
        .botoes = {{.nome = QStringLiteral("BtCertificados"),
                    .legenda = QStringLiteral("..."),
                    .tecla = 9,
                    .dica = QStringLiteral("F9 - Escolher o certificado entre os arquivos da pasta"),
                    .aoLadoDe = kCampoCertificadoNFe}},
        .barra = {{.botao = Botao::Incluir,
                   .legenda = QStringLiteral("F2 Inclusão"),
                   .nome = QStringLiteral("BtInc")},
                  {.botao = Botao::Alterar,
                   .legenda = QStringLiteral("F3 Alteração"),
                   .nome = QStringLiteral("BtAlt")},
                  {.botao = Botao::Excluir,
                   .legenda = QStringLiteral("F4 Exclusão"),
                   .nome = QStringLiteral("BtExc")},
                  {.botao = Botao::Consulta,
                   .legenda = QStringLiteral("F5 Consulta"),
                   .nome = QStringLiteral("BtCons")},
                  {.botao = Botao::Pesquisa,
                   .legenda = QStringLiteral("F8 Pesquisa"),
                   .nome = QStringLiteral("BtPesq")},
                  {.botao = Botao::Ok,
                   .legenda = QStringLiteral("&Ok"),
                   .nome = QStringLiteral("BtOk"),
                   .tecla = 0},
                  {.botao = Botao::Cancelar,
                   .legenda = QStringLiteral("&Cancelar"),
                   .nome = QStringLiteral("BtCancelar")},
                  {.botao = Botao::Voltar,
                   .legenda = QStringLiteral("&Voltar"),
                   .nome = QStringLiteral("BtVoltar")},
                  {.botao = Botao::Sair,
                   .legenda = QStringLiteral("&Sair"),
                   .nome = QStringLiteral("BtSair")}},
        .ociosoAposGravar = true,
        .ociosoAposExcluir = true,
        .perguntaAbandono = true,
    };
    return d;
}

} // namespace nfe
