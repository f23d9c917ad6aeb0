#pragma once

#include "nfe/servicos/AtualizarNFe.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nfe {

// KVZ_NFSe.ini, section "NFSe". The proxy password is no member: the file keeps "proxySenha" empty
// and the password goes to the signer on its standard input.
struct IniAssinadorNFSe
{
    QString nomeCertificado;
    QString proxyURL;
    QString proxyUsuario;
    QString tipoNota; // "BH", "SP", "RJ", "Campinas"
    QString pastaNFE;
    QString pastaXSD;
    QString tipoAmb; // "PRD" / "HOM"
    // Written by the ABRASF transmitter before sending and cancelling; left out when empty.
    QString arquivosXsdRps;
    QString arquivosXsdLote;
    QString pastaCertificados; // the folder of the A1 files; empty: FPastaCertificadosNFe()
    // The authorities that sign the cities' servers (PEM); empty: "icp-brasil.pem" of the certificate
    // folder when it is there, as the NF-e transmission takes it, else the system's (key left out).
    QString arquivoCA;
};

// KVZ_NFe.ini, section "NFe".
struct IniAssinadorNFe
{
    QString nomeCertificado;
    QString pastaCertificados; // empty: FPastaCertificadosNFe()
    QString proxyURL;
    QString proxyUsuario;
    QString cUF;
    QString tipoAmb; // "PRD" / "HOM"
    QString pastaXSD;
    QString arquivoEnderecos; // the web-service address table
};

// The secrets of a run: handed to the signer on its standard input, one line each.
struct SegredosAssinador
{
    QString senhaCertificado;
    QString senhaProxy;
};

// Writes the ini file (mode 0600), its keys in the signer's order. Throws shell::ErroNegocio when it
// cannot be written.
void PGravaIniAssinador(const QString &arquivo, const IniAssinadorNFSe &ini);
void PGravaIniAssinador(const QString &arquivo, const IniAssinadorNFe &ini);

// The folder of the companies' A1 files the signers look the certificate name up in:
// "Corvane.ini" [NFe] PastaCertificados beside the program, "certificados" when not set; a relative
// name is taken under the data folder.
QString FPastaCertificadosNFe(const QString &pastaPrograma, const QString &pastaDados);
QString FPastaCertificadosNFe();

// The installed signer programs.
QString FProgramaAssinadorNFe(const PastasNFe &pastas);
QString FProgramaAssinadorNFSe(const PastasNFe &pastas);

// Their command lines, as argument vectors (a value with blanks or quotes stays one argument).
QStringList FArgumentosAssinaNFSe(const QString &tag, const QString &arquivo, const QString &nomeCertificado);
QStringList FArgumentosServicoNFSe(const QString &verbo, const QString &url, const QString &cabecalho,
                                   const QString &pedido, const QString &resposta);
QStringList FArgumentosAssinaNFe(const QString &tag, const QString &entrada, const QString &saida);

struct ChamadaAssinador
{
    QString programa;
    QStringList argumentos;
    SegredosAssinador segredos;
    QString janela = QStringLiteral("N");
    bool foraDaTela = false;
    int tempoLimiteMs = 3600000;
};

// The run ended at the user's request: what the signer was sending may have arrived.
inline const QString kMsgAssinadorInterrompido =
    QStringLiteral("A comunicação foi interrompida pelo usuário antes da resposta.");

struct RespostaAssinador
{
    QString saida;
    QString erro;
    int codigoSaida = -1;
};

// Throws shell::ErroNegocio with the text after "Erro Simplificado:" when the signer's output holds
// the marker; nothing otherwise.
void PVerificaErroAssinador(const QString &saida);

// The signer's exchange with the web service failed on the way (no connection, no answer): another
// run may get through, and the city may hold what was sent.
class ErroComunicacaoAssinador : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// The run was ended at the user's request (kMsgAssinadorInterrompido): no further run is made.
class ErroAssinadorInterrompido : public shell::ErroNegocio
{
public:
    ErroAssinadorInterrompido() : shell::ErroNegocio(kMsgAssinadorInterrompido) {}
};

// Runs the signer with the secrets on its standard input and logs the command line (secrets
// masked) when the log is on. Throws shell::ErroNegocio: the signer's own reason (marker), a time-out,
// a program that could not start or ended with a failure code without saying why;
// ErroComunicacaoAssinador when the signer says its exchange failed on the way;
// ErroAssinadorInterrompido when the user stopped it.
RespostaAssinador FExecutaAssinador(const ChamadaAssinador &chamada);

// Signs Tag of Xml with the NF-e signer in a private work folder of the data folder's "Temp": the
// ini and the files there are 0600 and the folder is deleted at the end, also on failure. Answers the
// signed document.
QByteArray FAssinaXMLNFe(const PastasNFe &pastas, const IniAssinadorNFe &ini,
                         const SegredosAssinador &segredos, const QString &tag, const QByteArray &xml);

// A work folder that removes itself with everything in it when it goes out of scope.
class PastaTrabalhoAssinador
{
public:
    explicit PastaTrabalhoAssinador(const PastasNFe &pastas);
    ~PastaTrabalhoAssinador();
    PastaTrabalhoAssinador(const PastaTrabalhoAssinador &) = delete;
    PastaTrabalhoAssinador &operator=(const PastaTrabalhoAssinador &) = delete;
    const QString &caminho() const { return m_caminho; }
    QString arquivo(const QString &nome) const;
    // Writes Nome there, mode 0600; answers its path.
    QString grava(const QString &nome, const QByteArray &conteudo) const;

private:
    QString m_caminho;
};

} // namespace nfe
