#include "Bombas.h"

#include "Mudancas.h"
#include "Tanques.h"
#include "TravaLinhas.h"

#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "station/MensagensPosto.h"

namespace posto {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const QString kOrigem = QStringLiteral("Cadastro de Bombas / Bicos");

const shell::ListaCadastro &listaBombas()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio de Bombas"),
        .largura = 120,
        .colunas =
            {{.campo = QStringLiteral("CODTANQUE"), .coluna = 0, .titulo = QStringLiteral("Tanque")},
             {.campo = QStringLiteral("CODBICO"), .coluna = 8, .titulo = QStringLiteral("Bomba/Bico")},
             {.campo = QStringLiteral("DESCRICAO"), .coluna = 20, .titulo = QStringLiteral("Descricao")},
             {.campo = QStringLiteral("ATIVO"), .coluna = 52, .titulo = QStringLiteral("Ativo")},
             {.campo = QStringLiteral("PRECODIFERENCIADO"),
              .coluna = 60,
              .titulo = QStringLiteral("Pr. Dif.")},
             {.campo = QStringLiteral("PRECOPISTA"), .coluna = 70, .titulo = QStringLiteral("Pr. Pista")},
             {.campo = QStringLiteral("PRECOVENDA"), .coluna = 80, .titulo = QStringLiteral("Pr. Venda")},
             {.campo = QStringLiteral("VIRABOMBA"), .coluna = 90, .titulo = QStringLiteral("Virada Bomba")},
             {.campo = QStringLiteral("CODCONCENTRADOR"),
              .coluna = 104,
              .titulo = QStringLiteral("Concentrador")}},
        .ordem = {QStringLiteral("CODEMPRESA"), QStringLiteral("CODBICO")},
    };
    return l;
}

bool existe(db::Conexao &c, const QString &sql, db::ListaParametros parametros)
{
    return !c.consultar(sql, parametros).vazio();
}

Decimal decimalDe(const RegistroCadastro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    return it == r.end() ? Decimal() : db::paraDecimal(it->second);
}

// Nozzle saves of all workstations one at a time: the checks read nozzles of every branch and the
// tank's count, which a save elsewhere still uncommitted would not show. The tank rows are the
// lock (few, and every nozzle points to one).
void travaBicos(db::Conexao &c)
{
    PTravaLinhas(c, QStringLiteral("SELECT CODEMPRESA, CODTANQUE FROM TANQUES WITH LOCK"),
                 QStringLiteral("Os bicos estão sendo gravados em outra estação.\r"
                                "Tente novamente em alguns instantes."));
}

std::vector<shell::CampoIntegracao> camposBico(const RegistroCadastro &r, const QString &acao)
{
    return camposIntegracao(descricaoBombas(), r, acao);
}

void registraBico(db::Conexao &c, const shell::Sessao &sessao, const RegistroCadastro &r, const QString &acao)
{
    const QString empresa = textoDe(r, "CODEMPRESA");
    const QString tanque = textoDe(r, "CODTANQUE");
    const QString bico = textoDe(r, "CODBICO");
    registraMudancaPosto(c, sessao,
                         {QStringLiteral("Bombas"), empresa + tanque + bico, QStringLiteral("Bombas"),
                          empresa + QLatin1Char(';') + tanque + QLatin1Char(';') + bico},
                         acao, camposBico(r, acao), kOrigem);
}

void excluiDaBomba(db::Conexao &c, const QString &empresa, const QString &bomba)
{
    c.executar(QStringLiteral("DELETE FROM BOMBAS_LACRE WHERE CODEMPRESA = :PEMPRESA AND CODBOMBA = :PBOMBA"),
               {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBOMBA"), bomba}});
    c.executar(QStringLiteral("DELETE FROM BOMBAS_C WHERE CODEMPRESA = :PEMPRESA AND CODBOMBA = :PBOMBA"),
               {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBOMBA"), bomba}});
}

} // namespace

QString FBombaDoBico(const QString &codBico)
{
    return codBico.left(2);
}

QString FNumeroDoBico(const QString &codBico)
{
    return codBico.mid(3, 2);
}

QString FNormalizaConcentrador(const QString &codigo)
{
    return shell::FZeroEsquerda(codigo.trimmed().toUpper(), 3);
}

QString FFaltasDadosBomba(const DadosBomba &dados)
{
    QString faltas;
    if (dados.numSerie.trimmed().isEmpty())
        faltas += QStringLiteral("Número de série");
    if (dados.fabricante.trimmed().isEmpty())
        faltas += QStringLiteral(", Fabricante");
    if (dados.modelo.trimmed().isEmpty())
        faltas += QStringLiteral(", Modelo");
    if (dados.tipoMedicao != 0 && dados.tipoMedicao != 1)
        faltas += QStringLiteral(", Identificador de medição");
    if (faltas.isEmpty())
        return {};
    return QStringLiteral("Atenção, As informações da bomba listadas abaixo são obrigatórias:\r") + faltas +
           QLatin1Char('.');
}

QString ListaLacres::recusaNumero(const QString &numero) const
{
    const QString n = numero.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Número do lacre não pode ficar em branco!");
    for (const Lacre &l : m_lacres)
        if (l.numero.trimmed() == n)
            return QStringLiteral("Lacre já cadastrado!");
    return {};
}

QString ListaLacres::adiciona(const QDate &data, const QString &numero)
{
    if (!data.isValid())
        return QStringLiteral("Data do lacre inválida!");
    if (const QString recusa = recusaNumero(numero); !recusa.isEmpty())
        return recusa;
    m_lacres.push_back({data, numero.trimmed()});
    return {};
}

void ListaLacres::remove(int indice)
{
    if (indice >= 0 && indice < int(m_lacres.size()))
        m_lacres.erase(m_lacres.begin() + indice);
}

shell::Recusa FValidaBico(db::Conexao &c, const BicoGravacao &b, shell::ModoTela modo)
{
    const RegistroCadastro &r = b.bico;
    const QString empresa = textoDe(r, "CODEMPRESA");
    const QString bico = FNormalizaCodigoPar(textoDe(r, "CODBICO"));
    const QString tanque = FNormalizaCodigoPar(textoDe(r, "CODTANQUE"));

    // The tank: of the branch, with a free place, of the nozzle's own fuel in an alteration.
    if (tanque.isEmpty() || tanque == QLatin1String("/"))
        return {posto::kMsgCampoTanqueEmBranco, QStringLiteral("CODTANQUE")};
    const db::Resultado t =
        c.consultar(QStringLiteral("SELECT DESCRICAO, CODPROD, NUMBICOS FROM TANQUES "
                                   "WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE"),
                    {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PTANQUE"), tanque}});
    if (t.vazio())
        return {posto::kMsgTanqueNaoCadastrado, QStringLiteral("CODTANQUE")};
    const db::Resultado atual = c.consultar(
        QStringLiteral(
            "SELECT CODTANQUE, CODPRODORIG FROM BOMBAS WHERE CODEMPRESA = :PEMPRESA AND CODBICO = :PBICO"),
        {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBICO"), bico}});
    const bool mesmoTanque = !atual.vazio() && atual.primeira().texto(u"CODTANQUE").trimmed() == tanque;
    if (modo == shell::ModoTela::Alteracao && !atual.vazio() &&
        t.primeira().texto(u"CODPROD").trimmed() != atual.primeira().texto(u"CODPRODORIG").trimmed())
        return {
            QStringLiteral("A bomba não pode ser alterada para um tanque que possui combustível (produto) "
                           "diferente do original!"),
            QStringLiteral("CODTANQUE")};
    if (!mesmoTanque) {
        const db::Resultado n =
            c.consultar(QStringLiteral("SELECT COUNT(*) AS N FROM BOMBAS WHERE CODEMPRESA = :PEMPRESA "
                                       "AND CODTANQUE = :PTANQUE"),
                        {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PTANQUE"), tanque}});
        if (n.primeira().inteiro(u"N") >= t.primeira().inteiro(u"NUMBICOS"))
            return {QStringLiteral("O Tanque ") + t.primeira().texto(u"DESCRICAO").trimmed() +
                        QStringLiteral(" já está com TODOS os seus bicos cadastrados."),
                    QStringLiteral("CODTANQUE")};
    }

    // The nozzle code: "PP/NN", its number free in every pump of every branch.
    if (!FCodigoParValido(bico))
        return {QStringLiteral("O código da bomba/bico deve ter a forma 03/07 (bomba, barra, bico)!"),
                QStringLiteral("CODBICO")};
    if (modo == shell::ModoTela::Inclusao) {
        const db::Resultado outro = c.consultar(
            QStringLiteral(
                "SELECT FIRST 1 CODBICO FROM BOMBAS WHERE SUBSTRING(CODBICO FROM 4 FOR 2) = :PNUMERO "
                "ORDER BY CODEMPRESA, CODBICO"),
            {{QStringLiteral("PNUMERO"), FNumeroDoBico(bico)}});
        if (!outro.vazio())
            return {QStringLiteral("O bico ") + FNumeroDoBico(bico) +
                        QStringLiteral(" Já está cadastrado para a bomba ") +
                        FBombaDoBico(outro.primeira().texto(u"CODBICO")),
                    QStringLiteral("CODBICO")};
    }

    if (textoDe(r, "DESCRICAO").isEmpty())
        return {posto::kMsgCampoDescricaoEmBranco, QStringLiteral("DESCRICAO")};

    // The concentrator addresses one nozzle of the whole installation.
    const QString concentrador = FNormalizaConcentrador(textoDe(r, "CODCONCENTRADOR"));
    if (existe(c,
               QStringLiteral("SELECT FIRST 1 1 AS X FROM BOMBAS WHERE CODCONCENTRADOR = :PCONC "
                              "AND NOT (CODEMPRESA = :PEMPRESA AND CODBICO = :PBICO)"),
               {{QStringLiteral("PCONC"), concentrador},
                {QStringLiteral("PEMPRESA"), empresa},
                {QStringLiteral("PBICO"), bico}}))
        return {QStringLiteral("Código do concentrador já usado para um bico."),
                QStringLiteral("CODCONCENTRADOR")};

    if (!(decimalDe(r, "VIRABOMBA") > Decimal()))
        return {QStringLiteral("Virada Bomba deve ser maior do que zero! "), QStringLiteral("VIRABOMBA")};
    if (decimalDe(r, "ENCERRANTEINI") < Decimal())
        return {QStringLiteral("O campo encerrente inicial não pode ser menor que zero !"),
                QStringLiteral("ENCERRANTEINI")};
    if (const QString faltas = FFaltasDadosBomba(b.dadosBomba); !faltas.isEmpty())
        return {faltas, QStringLiteral("DADOSBOMBA")};
    return {};
}

void PGravaBico(db::Conexao &c, shell::Sessao sessao, const BicoGravacao &b, shell::ModoTela modo)
{
    shell::exigeTransacao(c, QStringLiteral("PGravaBico"));
    travaBicos(c);
    if (const shell::Recusa recusa = FValidaBico(c, b, modo); recusa.recusada())
        throw shell::ErroNegocio(recusa.texto);

    RegistroCadastro r = b.bico;
    const QString empresa = textoDe(r, "CODEMPRESA");
    const QString bico = FNormalizaCodigoPar(textoDe(r, "CODBICO"));
    const QString tanque = FNormalizaCodigoPar(textoDe(r, "CODTANQUE"));
    r[QStringLiteral("CODBICO")] = bico;
    r[QStringLiteral("CODTANQUE")] = tanque;
    r[QStringLiteral("CODCONCENTRADOR")] = FNormalizaConcentrador(textoDe(r, "CODCONCENTRADOR"));
    r[QStringLiteral("CODPRODORIG")] =
        c.consultar(QStringLiteral(
                        "SELECT CODPROD FROM TANQUES WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = :PTANQUE"),
                    {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PTANQUE"), tanque}})
            .primeira()
            .valor(u"CODPROD");

    shell::RepositorioCadastro repo(c, descricaoBombas());
    if (modo == shell::ModoTela::Alteracao) {
        // A nozzle closed once keeps the initial reading its closing wrote.
        const auto lido = repo.localiza(bico, empresa);
        if (!lido)
            throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastradoEspaco);
        const db::Resultado j =
            c.consultar(QStringLiteral("SELECT JAENCERROU, ENCERRANTEINI FROM BOMBAS WHERE CODEMPRESA = "
                                       ":PEMPRESA AND CODBICO = :PBICO"),
                        {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBICO"), bico}});
        if (j.primeira().inteiro(u"JAENCERROU") != 0)
            r[QStringLiteral("ENCERRANTEINI")] = j.primeira().valor(u"ENCERRANTEINI");
        repo.altera(r);
    } else {
        repo.insere(r);
        // No control of this form sets them: a new nozzle starts without a forecourt or a
        // differentiated price, and an alteration leaves what another program stored.
        c.executar(
            QStringLiteral("UPDATE BOMBAS SET PRECOPISTA = 0, PRECODIFERENCIADO = NULL, JAENCERROU = 0 "
                           "WHERE CODEMPRESA = :PEMPRESA AND CODBICO = :PBICO"),
            {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBICO"), bico}});
    }

    const QString bomba = FBombaDoBico(bico);
    const DadosBomba &d = b.dadosBomba;
    const db::ListaParametros dados{{QStringLiteral("PEMPRESA"), empresa},
                                    {QStringLiteral("PBOMBA"), bomba},
                                    {QStringLiteral("PSERIE"), d.numSerie.trimmed()},
                                    {QStringLiteral("PFABRICANTE"), d.fabricante.trimmed().toUpper()},
                                    {QStringLiteral("PMODELO"), d.modelo.trimmed()},
                                    {QStringLiteral("PTIPO"), std::int64_t(d.tipoMedicao)}};
    if (c.executar(QStringLiteral("UPDATE BOMBAS_C SET NUMSERIE = :PSERIE, NOMEFABRICANTE = :PFABRICANTE, "
                                  "MODELO = :PMODELO, TIPOMEDICAO = :PTIPO "
                                  "WHERE CODEMPRESA = :PEMPRESA AND CODBOMBA = :PBOMBA"),
                   dados) == 0)
        c.executar(QStringLiteral(
                       "INSERT INTO BOMBAS_C (CODEMPRESA, CODBOMBA, NUMSERIE, NOMEFABRICANTE, MODELO, "
                       "TIPOMEDICAO) VALUES (:PEMPRESA, :PBOMBA, :PSERIE, :PFABRICANTE, :PMODELO, :PTIPO)"),
                   dados);
    // The grid is the whole list of the pump's seals.
    c.executar(QStringLiteral("DELETE FROM BOMBAS_LACRE WHERE CODEMPRESA = :PEMPRESA AND CODBOMBA = :PBOMBA"),
               {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PBOMBA"), bomba}});
    for (const Lacre &l : b.lacres) {
        if (l.numero.trimmed().isEmpty())
            continue;
        if (!l.data.isValid())
            throw shell::ErroNegocio(QStringLiteral("Data do lacre inválida: ") + l.numero.trimmed());
        c.executar(QStringLiteral("INSERT INTO BOMBAS_LACRE (CODEMPRESA, CODBOMBA, NUMERO_LACRE, DATA) "
                                  "VALUES (:PEMPRESA, :PBOMBA, :PNUMERO, :PDATA)"),
                   {{QStringLiteral("PEMPRESA"), empresa},
                    {QStringLiteral("PBOMBA"), bomba},
                    {QStringLiteral("PNUMERO"), l.numero.trimmed()},
                    {QStringLiteral("PDATA"), l.data}});
    }
    registraBico(c, sessao, r, shell::FLetraModo(modo));
}

QString FMotivoBicoNaoExclui(db::Conexao &c, const QString &codEmpresa, const QString &codBico)
{
    const db::Resultado t = c.consultar(
        QStringLiteral(
            "SELECT T.CODTANQUE, T.CODPROD FROM BOMBAS B JOIN TANQUES T ON T.CODEMPRESA = B.CODEMPRESA "
            "AND T.CODTANQUE = B.CODTANQUE WHERE B.CODEMPRESA = :PEMPRESA AND B.CODBICO = :PBICO"),
        {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PBICO"), codBico}});
    if (t.vazio())
        return {};
    if (FTanqueTemVendas(c, t.primeira().texto(u"CODTANQUE").trimmed(),
                         t.primeira().texto(u"CODPROD").trimmed()))
        return QStringLiteral(
            "A Bomba/Bico não poder ser excluída porque já existem movimentos referentes a ela!");
    return {};
}

void PExcluiBico(db::Conexao &c, shell::Sessao sessao, const QString &codEmpresa, const QString &codBico)
{
    shell::exigeTransacao(c, QStringLiteral("PExcluiBico"));
    if (const QString motivo = FMotivoBicoNaoExclui(c, codEmpresa, codBico); !motivo.isEmpty())
        throw shell::ErroNegocio(motivo);
    shell::RepositorioCadastro repo(c, descricaoBombas());
    const auto lido = repo.localiza(codBico, codEmpresa);
    if (!lido)
        throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastradoEspaco);
    registraBico(c, sessao, *lido, QStringLiteral("E"));
    const QString bomba = FBombaDoBico(codBico);
    c.executar(QStringLiteral("DELETE FROM BOMBAS WHERE CODEMPRESA = :PEMPRESA AND CODBICO = :PBICO"),
               {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PBICO"), codBico}});
    if (!existe(c,
                QStringLiteral("SELECT FIRST 1 1 AS X FROM BOMBAS WHERE CODEMPRESA = :PEMPRESA "
                               "AND SUBSTRING(CODBICO FROM 1 FOR 2) = :PBOMBA"),
                {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PBOMBA"), bomba}}))
        excluiDaBomba(c, codEmpresa, bomba);
}

DadosBomba FCarregaDadosBomba(db::Conexao &c, const QString &codEmpresa, const QString &codBomba)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT NUMSERIE, NOMEFABRICANTE, MODELO, TIPOMEDICAO FROM BOMBAS_C "
                                   "WHERE CODEMPRESA = :PEMPRESA AND CODBOMBA = :PBOMBA"),
                    {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PBOMBA"), codBomba}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {l.texto(u"NUMSERIE"), l.texto(u"NOMEFABRICANTE"), l.texto(u"MODELO"),
            int(l.inteiro(u"TIPOMEDICAO"))};
}

std::vector<Lacre> FCarregaLacres(db::Conexao &c, const QString &codEmpresa, const QString &codBomba)
{
    std::vector<Lacre> lacres;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT DATA, NUMERO_LACRE FROM BOMBAS_LACRE WHERE CODEMPRESA = :PEMPRESA "
                            "AND CODBOMBA = :PBOMBA ORDER BY DATA, NUMERO_LACRE"),
             {{QStringLiteral("PEMPRESA"), codEmpresa}, {QStringLiteral("PBOMBA"), codBomba}}))
        lacres.push_back({db::paraData(l.valor(u"DATA")), l.texto(u"NUMERO_LACRE").trimmed()});
    return lacres;
}

const DescricaoCadastro &descricaoBombas()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadBombas"),
        .titulo = QStringLiteral("Cadastro de Bombas / Bicos"),
        .tabela = QStringLiteral("BOMBAS"),
        .entidade = QStringLiteral("Bico;o"),
        .chave = texto("CODBICO", 5, "Bomba/Bico:"),
        .normalizaChave = FNormalizaCodigoPar,
        .chaveMestre = QStringLiteral("CODEMPRESA"),
        // Typed as the pump and the nozzle number, stored "PP/NN".
        .partesChave = {[] {
                            shell::CampoCadastro c = codigo("BOMBA", 2, "Bomba:");
                            c.mensagemBranco = QStringLiteral("O código da bomba não pode ficar em branco !");
                            return c;
                        }(),
                        lado(codigo("BICO", 2, "Bico:"))},
        .separadorPartes = QStringLiteral("/"),
        .parteConsulta = 1, // a nozzle is consulted by its number alone
        .campos = {
            [] {
                shell::CampoCadastro c = pesquisa("CODEMPRESA", 2, "Filial:", pesquisaFiliais(), true);
                c.mensagemBranco = posto::kMsgFilialEmBranco;
                c.tag = 99;
                return c;
            }(),
            [] {
                shell::CampoCadastro c = texto("ATIVO", 1, "Ativo:");
                c.valores = {QString(), QStringLiteral("N")};
                c.legendas = {QStringLiteral("S"), QStringLiteral("N")};
                return c;
            }(),
            exigido(maiusculo(texto("DESCRICAO", 30, "Descrição:", true)), posto::kMsgCampoDescricaoEmBranco),
            exigido(maiusculo(texto("CODTANQUE", 5, "Tanque:", true)), posto::kMsgCampoTanqueEmBranco),
            // The price per litre is money kept with three decimals ("6,29", "6,299"); the readings
            // are litres with three.
            comCasas(tipo(shell::TipoCampo::Valor, "PRECOVENDA", "Preço Venda:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "VIRABOMBA", "Virada Bomba:"), 3),
            comCasas(tipo(shell::TipoCampo::Quantidade, "ENCERRANTEINI", "Encerrante Ini.:"), 3),
            maiusculo(texto("CODCONCENTRADOR", 3, "Concentrador:"))},
        .mensagens = {.chaveEmBranco = QStringLiteral("O código do bico não pode ficar em branco !"),
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Não há nenhum Bomba cadastrado !"),
                      .confirmaExclusao = QStringLiteral("Confirma Exclusão desta Bomba ?")},
        .lista = &listaBombas(),
    };
    return d;
}

} // namespace posto
