#include "clients/Oftalmologia.h"

#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

namespace clientes {

const QStringList &colunasMedidasOftalmologicas()
{
    static const QStringList colunas = [] {
        QStringList c;
        for (const char *distancia : {"LONGE", "PERTO"})
            for (const char *olho : {"OD", "OE"})
                for (const char *medida : {"ESF", "CIL", "EIXO", "DNP", "ALTCO"})
                    c << QLatin1String(distancia) + QLatin1String(olho) + QLatin1String(medida);
        return c;
    }();
    return colunas;
}

QString FTextoTipoPrisma(int tipo)
{
    static const QStringList textos = {QStringLiteral("NASAL"), QStringLiteral("TEMPORAL"),
                                       QStringLiteral("INFERIOR"), QStringLiteral("SUPERIOR")};
    return textos.value(tipo);
}

void TConsultasCliente::carrega(db::Conexao &conexao, const QString &codCliente)
{
    m_consultas.clear();
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM CLIENTEOFTALMOLOGICO WHERE CODCLIENTE = :PCODCLIENTE ORDER BY DATACONS, PACIENTE"),
        {{QStringLiteral("PCODCLIENTE"), cod}});
    for (const db::Linha &l : r) {
        ConsultaOftalmologica c;
        c.data = l.data(u"DATACONS");
        c.paciente = l.texto(u"PACIENTE").trimmed();
        c.medico = l.texto(u"MEDICO").trimmed();
        c.armacao = l.texto(u"ARMACAO").trimmed();
        c.observacao = l.texto(u"OBSERVACAO").trimmed();
        c.valor = l.decimal(u"VALOR");
        for (const QString &m : colunasMedidasOftalmologicas())
            c.medidas[m] = l.decimal(m);
        c.longeLentes = l.texto(u"LONGELENTES").trimmed();
        c.longeCor = l.texto(u"LONGELENTESCOR").trimmed();
        c.longeFabric = l.texto(u"LONGELENTESFABRIC").trimmed();
        c.pertoLentes = l.texto(u"PERTOLENTES").trimmed();
        c.pertoCor = l.texto(u"PERTOLENTESCOR").trimmed();
        c.pertoFabric = l.texto(u"PERTOLENTESFABRIC").trimmed();
        c.pertoDe = l.texto(u"PERTODE").trimmed();
        c.pertoPara = l.texto(u"PERTOPARA").trimmed();
        c.pertoEntra = l.texto(u"PERTOENTRA").trimmed();
        c.pertoSai = l.texto(u"PERTOSAI").trimmed();
        c.prisma = l.decimal(u"PRISMA");
        c.tipoPrisma = int(l.inteiro(u"TIPOPRISMA"));
        m_consultas.push_back(std::move(c));
    }
}

const ConsultaOftalmologica *TConsultasCliente::localiza(const QDate &data, const QString &paciente) const
{
    for (const ConsultaOftalmologica &c : m_consultas)
        if (c.data == data && c.paciente == paciente.trimmed())
            return &c;
    return nullptr;
}

QString TConsultasCliente::grava(const ConsultaOftalmologica &consulta, bool inclusao)
{
    if (!consulta.data.isValid())
        return QStringLiteral("Data da consulta inválida.");
    ConsultaOftalmologica c = consulta;
    c.paciente = c.paciente.trimmed();
    if (c.paciente.isEmpty())
        return QStringLiteral("Paciente não foi informado favor verificar.");
    if (c.valor < Decimal())
        return QStringLiteral("Valor da consulta não pode ser negativo.");
    for (ConsultaOftalmologica &existente : m_consultas)
        if (existente.data == c.data && existente.paciente == c.paciente) {
            if (inclusao)
                return QStringLiteral("Já existe esta consulta cadastrada. Não sera possível recadastra-la.");
            existente = c;
            return {};
        }
    m_consultas.push_back(c);
    return {};
}

bool TConsultasCliente::exclui(const QDate &data, const QString &paciente)
{
    for (auto it = m_consultas.begin(); it != m_consultas.end(); ++it)
        if (it->data == data && it->paciente == paciente.trimmed()) {
            m_consultas.erase(it);
            return true;
        }
    return false;
}

void TConsultasCliente::PAtualizaCodigoConsultas(db::Conexao &conexao, const QString &codCliente) const
{
    shell::exigeTransacao(conexao, QStringLiteral("PAtualizaCodigoConsultas"));
    const QString cod = shell::FZeroEsquerda(codCliente.trimmed(), 8);
    conexao.executar(QStringLiteral("DELETE FROM CLIENTEOFTALMOLOGICO WHERE CODCLIENTE = :PCODCLIENTE"),
                     {{QStringLiteral("PCODCLIENTE"), cod}});
    QStringList colunas = {QStringLiteral("CODCLIENTE"),
                           QStringLiteral("DATACONS"),
                           QStringLiteral("PACIENTE"),
                           QStringLiteral("MEDICO"),
                           QStringLiteral("VALOR"),
                           QStringLiteral("ARMACAO"),
                           QStringLiteral("OBSERVACAO"),
                           QStringLiteral("LONGELENTES"),
                           QStringLiteral("LONGELENTESCOR"),
                           QStringLiteral("LONGELENTESFABRIC"),
                           QStringLiteral("PERTOLENTES"),
                           QStringLiteral("PERTOLENTESCOR"),
                           QStringLiteral("PERTOLENTESFABRIC"),
                           QStringLiteral("PERTODE"),
                           QStringLiteral("PERTOPARA"),
                           QStringLiteral("PERTOENTRA"),
                           QStringLiteral("PERTOSAI"),
                           QStringLiteral("PRISMA"),
                           QStringLiteral("TIPOPRISMA")};
    colunas << colunasMedidasOftalmologicas();
    QStringList marcas;
    for (const QString &c : colunas)
        marcas << u':' + c;
    // Column names are constants of this file.
    db::Comando insere = conexao.preparar(QStringLiteral("INSERT INTO CLIENTEOFTALMOLOGICO (%1) VALUES (%2)")
                                              .arg(colunas.join(u','), marcas.join(u',')));
    for (const ConsultaOftalmologica &c : m_consultas) {
        insere.bind(u"CODCLIENTE", cod)
            .bind(u"DATACONS", c.data)
            .bind(u"PACIENTE", c.paciente)
            .bind(u"MEDICO", c.medico)
            .bind(u"VALOR", c.valor)
            .bind(u"ARMACAO", c.armacao)
            .bind(u"OBSERVACAO", c.observacao)
            .bind(u"LONGELENTES", c.longeLentes)
            .bind(u"LONGELENTESCOR", c.longeCor)
            .bind(u"LONGELENTESFABRIC", c.longeFabric)
            .bind(u"PERTOLENTES", c.pertoLentes)
            .bind(u"PERTOLENTESCOR", c.pertoCor)
            .bind(u"PERTOLENTESFABRIC", c.pertoFabric)
            .bind(u"PERTODE", c.pertoDe)
            .bind(u"PERTOPARA", c.pertoPara)
            .bind(u"PERTOENTRA", c.pertoEntra)
            .bind(u"PERTOSAI", c.pertoSai)
            .bind(u"PRISMA", c.prisma)
            .bind(u"TIPOPRISMA", std::int64_t(c.tipoPrisma));
        for (const QString &m : colunasMedidasOftalmologicas()) {
            const auto it = c.medidas.find(m);
            insere.bind(m, it == c.medidas.end() ? Decimal() : it->second);
        }
        insere.executar();
    }
}

bool FExisteLogoFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    return !FLogoFilial(conexao, codEmpresa).isEmpty();
}

std::optional<QString> FDescricaoFabricante(db::Conexao &conexao, QString &codigo)
{
    codigo = shell::FZeroEsquerda(codigo.trimmed(), 5);
    const auto descricao = shell::nomeCadastrado(conexao, shell::pesquisaFabricantes(), codigo);
    if (!descricao)
        return std::nullopt;
    return descricao->trimmed();
}

QByteArray FLogoFilial(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT LOGOFILIAL FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                          {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? QByteArray() : r.primeira().bytes(u"LOGOFILIAL");
}

shell::Aviso PGravaLogoFilial(db::Conexao &conexao, const QString &codEmpresa, const QByteArray &bitmap)
{
    db::Transacao t(conexao);
    try {
        const int n = conexao.executar(
            QStringLiteral("UPDATE FILIAIS SET LOGOFILIAL = :PLOGO WHERE CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PLOGO"), bitmap}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
        if (n == 0 || bitmap.isEmpty())
            throw std::runtime_error("filial ou imagem ausente");
        t.confirmar();
    } catch (const std::exception &) {
        t.desfazer();
        throw shell::ErroNegocio(QStringLiteral("Erro ao gravar a imagem no banco de dados."));
    }
    return {shell::TipoMensagem::Informacao, QStringLiteral("Imagem gravada com sucesso."),
            QStringLiteral("Informação")};
}

} // namespace clientes
